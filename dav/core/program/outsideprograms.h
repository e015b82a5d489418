#pragma once
// The outside programs the DAV program starts without waiting for them, by
// their keys of the program settings (platform/process/launcher.h), each
// value one argument: the settlement program, the report program, the
// calculator and the site batch file. A program the installation does not
// set is no failure: nothing starts and nothing is said. One it sets but
// does not have is said through TratarErro, whoever asked for it.

#include <QString>

namespace dav {

// Acerto with the connection in use (vConexao). Throws proc::LaunchError
// when the program is there but does not start.
void startAcerto();
// The report program with a DAV number and the connection in use
// (vConexao). Throws like startAcerto.
void startGrafilo(int numeroDav);
// The calculator and the site batch file; a failure to start is ignored.
void startCalculadora();
void runDavBat();

}  // namespace dav
