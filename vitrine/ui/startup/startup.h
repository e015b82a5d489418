#pragma once
// The start of the Vitrine program: its data modules, the main window (whose
// show runs the start-up) and the event loop.

#include <QStringList>

namespace vitrine {

// `arguments` as QCoreApplication::arguments() gives them (the program, the
// mode word, the product code, the suite database's connection); answers
// the exit code.
int runVitrine(const QStringList &arguments);

}  // namespace vitrine
