#pragma once
// Vitrine's handler of the failures that no handler caught (through the
// guarded application, and the runs' failures): they go to the exception
// log, and nothing is shown (an import run that one ends also says so in a
// box of its own, runs.cpp).

#include <exception>

namespace vitrine {

// Logs `failure` (null for something that is no std::exception) with the
// caption of the active window, else of the main window.
void ApplicationEventsException(const std::exception *failure);

}  // namespace vitrine
