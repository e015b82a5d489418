# The `mariadb` CTest fixture: a private MariaDB server on a free loopback
# port, started before the tests that need it and stopped after the last.
# Tests join it with golm_add_test(... FIXTURES mariadb).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/loopback.cmake)

golm_server_fixture(mariadb LABEL net START_TIMEOUT 120)
