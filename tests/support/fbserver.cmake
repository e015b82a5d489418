# The `fbserver` CTest fixture: a private Firebird server on a free loopback
# port, started before the tests that need it and stopped after the last.
# Tests join it with golm_add_test(... FIXTURES fbserver).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/loopback.cmake)

golm_server_fixture(fbserver LABEL db START_TIMEOUT 60)
