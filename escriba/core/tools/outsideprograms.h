#pragma once
// The outside programs of the main window, by their keys of the program
// settings (platform/process/launcher.h): the state's SINTEGRA validator
// ("Validador"), the synchronisation program ("Velario") and the file
// browser ("Explorer") on the output folder.

#include "platform/process/launcher.h"

#include <QString>

#include <functional>

namespace escriba {

// Creates the output folder when missing (std::runtime_error when it cannot
// be made), then opens it in the file browser. When the browser named in
// the settings cannot be started, or ends with an error, `failed` gets what
// to tell the user, naming the folder; for an error, later, from the event
// loop, since the window is not held while the browser runs.
void openOutputFolder(const std::function<void(const QString &failure)> &failed);
proc::LaunchResult startValidator();
proc::LaunchResult startSynchronisation();

}  // namespace escriba
