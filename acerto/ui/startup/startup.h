#pragma once
// The start of the Acerto program: the refusal outside the suite in a
// multi-company install, the command line, the data module, the main
// window (whose timer connects) and the event loop.

#include <QStringList>

namespace acerto {

// Runs the program; `arguments` as QCoreApplication::arguments() gives them
// (the program, the connection, a customer code). Answers the exit code.
int runAcerto(const QStringList &arguments);

}  // namespace acerto
