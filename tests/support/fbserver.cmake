# The `fbserver` CTest fixture: a private Firebird server on a free loopback
# port, started before the tests that need it and stopped after the last.
# Tests join it with golm_add_test(... FIXTURES fbserver).
include_guard(GLOBAL)

set(GOLM_FBSERVER_DIR ${CMAKE_BINARY_DIR}/testtmp/fbserver)
add_test(NAME fbserver_start
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/fbserver.sh start ${GOLM_FBSERVER_DIR})
add_test(NAME fbserver_stop
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/fbserver.sh stop ${GOLM_FBSERVER_DIR})
set_tests_properties(fbserver_start PROPERTIES FIXTURES_SETUP fbserver LABELS db TIMEOUT 60)
set_tests_properties(fbserver_stop PROPERTIES FIXTURES_CLEANUP fbserver LABELS db TIMEOUT 60)
