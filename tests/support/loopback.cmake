# golm_server_fixture(<name> LABEL <label> START_TIMEOUT <seconds>)
# A CTest fixture <name>: a private server run by tests/support/<name>.sh in
# the build tree's testtmp/<name>, started by the test <name>_start before the
# tests that join it (golm_add_test(... FIXTURES <name>)) and stopped by
# <name>_stop after the last of them.
include_guard(GLOBAL)

function(golm_server_fixture name)
  cmake_parse_arguments(S "" "LABEL;START_TIMEOUT" "" ${ARGN})
  set(script ${CMAKE_SOURCE_DIR}/tests/support/${name}.sh)
  set(folder ${CMAKE_BINARY_DIR}/testtmp/${name})
  add_test(NAME ${name}_start COMMAND bash ${script} start ${folder})
  add_test(NAME ${name}_stop COMMAND bash ${script} stop ${folder})
  set_tests_properties(${name}_start PROPERTIES FIXTURES_SETUP ${name} LABELS ${S_LABEL} TIMEOUT ${S_START_TIMEOUT})
  set_tests_properties(${name}_stop PROPERTIES FIXTURES_CLEANUP ${name} LABELS ${S_LABEL} TIMEOUT 60)
endfunction()
