#pragma once
// The start of the Escriba program: the data module and its connections,
// the scratch table, the main window and the event loop.

#include <QStringList>

namespace escriba {

// Runs the program; `arguments` as QCoreApplication::arguments() gives them
// (the program, the suite database's connection). Answers the exit code.
int runEscriba(const QStringList &arguments);

}  // namespace escriba
