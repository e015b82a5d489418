#pragma once
// Ending a program on SIGTERM and SIGINT as on its own way out. The embedded
// Firebird engine takes these signals for itself when it starts and closes
// every attachment on them, leaving the program running without its
// database; so a program puts these handlers in place once it has attached.
// The handler only writes the signal's number into a pipe, the one thing a
// handler may safely do; the event loop reads it and runs `end` on the
// thread that installed it.

#include <functional>

namespace shared {

// Installs the handlers of SIGTERM and SIGINT, which call `end` with the
// signal's number from the event loop. Needs a QCoreApplication. A second
// call replaces `end` and puts the handlers back in place.
void endOnTerminationSignals(std::function<void(int signal)> end);

}  // namespace shared
