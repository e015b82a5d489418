# Precompiled headers. Most of a file's compile time goes to reading the
# toolkit's and the standard library's headers; each kind of target reads
# them once, from one precompiled header that every target of that kind
# reuses: "core" and "widgets" for the programs' libraries, "tests" for the
# tests (compiled with their own flags, tests/CMakeLists.txt). A target whose
# flags make the header unusable says so (-Winvalid-pch) and compiles
# without it.
add_compile_options(-Winvalid-pch)

set(GOLM_PCH_CORE_HEADERS
  <QByteArray> <QDate> <QDateTime> <QList> <QObject> <QString> <QStringList> <QVariant>
  <algorithm> <array> <functional> <map> <memory> <optional> <stdexcept> <string> <vector>)
set(GOLM_PCH_WIDGETS_HEADERS ${GOLM_PCH_CORE_HEADERS}
  <QApplication> <QComboBox> <QFrame> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QTabWidget>
  <QTableView> <QTableWidget> <QWidget>)
set(GOLM_PCH_TESTS_HEADERS ${GOLM_PCH_WIDGETS_HEADERS}
  <gtest/gtest.h> <QDir> <QFile> <QTemporaryDir> <QTimer>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/golm_pch_host.cpp CONTENT "// Carries a shared precompiled header.\n")

# golm_pch_host(<kind> LIBS <target>...): the object library golm_pch_<kind>
# that carries the headers GOLM_PCH_<KIND>_HEADERS, compiled with the flags
# of the folder it is made in and the libraries' include paths. It has no
# definitions of its own, so its header does not change from one checkout
# to another and ccache shares it.
function(golm_pch_host kind)
  cmake_parse_arguments(H "" "" "LIBS" ${ARGN})
  string(TOUPPER ${kind} upper)
  add_library(golm_pch_${kind} OBJECT ${CMAKE_BINARY_DIR}/golm_pch_host.cpp)
  target_link_libraries(golm_pch_${kind} PRIVATE ${H_LIBS})
  target_precompile_headers(golm_pch_${kind} PRIVATE ${GOLM_PCH_${upper}_HEADERS})
endfunction()

golm_pch_host(core LIBS Qt6::Core)
golm_pch_host(widgets LIBS Qt6::Widgets)

# golm_precompiled_headers(<target> <kind>): <target> reuses golm_pch_<kind>.
function(golm_precompiled_headers target kind)
  target_precompile_headers(${target} REUSE_FROM golm_pch_${kind})
endfunction()
