#pragma once
// The start of the Escriba program: the data modules with their
// connections and scratch table, the main window and the event loop.

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/ui/mainwindow/mainwindow.h"

#include <QStringList>

#include <memory>

namespace escriba {

// The program as its start leaves it before the main window shows: the data
// modules created, each failure of their creation said and the start gone
// on, and the main window built on them.
class Escriba {
public:
    // `arguments` as QCoreApplication::arguments() gives them (the program,
    // the suite database's connection).
    explicit Escriba(const QStringList &arguments);

    TDtm04 dtm04;
    std::unique_ptr<TPrinc> window;
};

// Starts the program, shows its main window and runs the event loop;
// answers the exit code.
int runEscriba(const QStringList &arguments);

}  // namespace escriba
