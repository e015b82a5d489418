#pragma once
// The outside programs of the main window, by their keys of the program
// settings (platform/process/launcher.h): the state's SINTEGRA validator
// ("Validador"), the synchronisation program ("Velario") and the file
// browser ("Explorer") on the output folder.

#include "platform/process/launcher.h"

namespace escriba {

// Creates the output folder when missing (std::runtime_error when it cannot
// be made), then opens it in the file browser.
proc::LaunchResult openOutputFolder();
proc::LaunchResult startValidator();
proc::LaunchResult startSynchronisation();

}  // namespace escriba
