# The `mariadb` CTest fixture: a private MariaDB server on a free loopback
# port, started before the tests that need it and stopped after the last.
# Tests join it with golm_add_test(... FIXTURES mariadb).
include_guard(GLOBAL)

set(GOLM_MARIADB_DIR ${CMAKE_BINARY_DIR}/testtmp/mariadb)
add_test(NAME mariadb_start
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/mariadb.sh start ${GOLM_MARIADB_DIR})
add_test(NAME mariadb_stop
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/mariadb.sh stop ${GOLM_MARIADB_DIR})
set_tests_properties(mariadb_start PROPERTIES FIXTURES_SETUP mariadb LABELS net TIMEOUT 120)
set_tests_properties(mariadb_stop PROPERTIES FIXTURES_CLEANUP mariadb LABELS net TIMEOUT 60)
