# golm_add_test(<name> LABELS <label>... SOURCES <file>... LIBS <target>...)
# One test executable per module, registered with CTest and run offscreen.
function(golm_add_test name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;FIXTURES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${T_LIBS})
  golm_precompiled_headers(${name} tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C;LC_ALL=C;GOLM_SUITEDB_DIR=${CMAKE_SOURCE_DIR}/suitedb;GOLM_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()

# Adds every child folder of the current source folder that has a CMakeLists.txt,
# so a new module or test folder needs no edit of its parent.
macro(golm_add_child_dirs)
  file(GLOB _golm_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _golm_children)
  foreach(_golm_child ${_golm_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_golm_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_golm_child}/CMakeLists.txt)
      add_subdirectory(${_golm_child})
    endif()
  endforeach()
endmacro()

