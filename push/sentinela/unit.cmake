# Writes the systemd unit srvgolm.service, which runs the installed
# sentinela with the install folder as its root. Run at install time (and by
# the tests) with GOLM_INSTALL_DIR, GOLM_SYSTEMD_UNIT_DIR and SRVGOLM_TEMPLATE
# set; DESTDIR, when set, is put in front of the unit's folder only.
foreach(var GOLM_INSTALL_DIR GOLM_SYSTEMD_UNIT_DIR SRVGOLM_TEMPLATE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(unit "$ENV{DESTDIR}${GOLM_SYSTEMD_UNIT_DIR}/srvgolm.service")
message(STATUS "Installing: ${unit}")
configure_file("${SRVGOLM_TEMPLATE}" "${unit}" @ONLY)
