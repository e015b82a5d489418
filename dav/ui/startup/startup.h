#pragma once
// The start of the DAV program: the command line, the data module and its
// connection, then the main window and the event loop.

#include "dav/core/datamodule/datamodule.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace dav {

// The data module's hooks of the running program: the status window, the
// company chooser, and pauses that keep the windows painted.
DataModuleHooks screenHooks();

struct StartupOptions {
    DataModuleHooks hooks = screenHooks();
    // The main window over the data module; its first show checks the
    // connection. Without one the start-up ends after connecting.
    std::function<std::unique_ptr<QWidget>(TDM_NEW &)> createMainWindow;
};

// Runs the program; `arguments` as QCoreApplication::arguments() gives them
// (the program first, then the connection and the entry-password text).
// Answers the exit code.
int runDav(const QStringList &arguments, const StartupOptions &options = {});

}  // namespace dav
