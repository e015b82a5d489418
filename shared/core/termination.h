#pragma once
// Ending a program on SIGTERM and SIGINT as on its own way out, and letting
// a daemon pause and go on with SIGUSR1 and SIGUSR2. The embedded Firebird
// engine takes SIGTERM and SIGINT for itself when it starts and closes every
// attachment on them, leaving the program running without its database. A
// program that attaches on its GUI thread puts these handlers in place once
// it has attached; the handler only writes the signal's number into a pipe,
// the one thing a handler may safely do. A program that attaches on worker
// threads blocks the signals in every thread before any exists, so that no
// handler ever runs. Either way the event loop reads the signal and runs the
// action on the thread that asked for it.

#include <functional>

namespace shared {

// What the signals do. Signals whose action is empty are left alone.
struct SignalActions {
    std::function<void(int signal)> end;  // SIGTERM, SIGINT
    std::function<void()> pause;          // SIGUSR1
    std::function<void()> resume;         // SIGUSR2
};

enum class SignalMode {
    // Handlers, put in place after the first attachment.
    Handlers,
    // The signals blocked in the calling thread, and so in every thread
    // started after, and read from the event loop. Call before any other
    // thread is started and before the first attachment, wherever it is made.
    BlockedInEveryThread,
};

// Needs a QCoreApplication. A second call replaces the actions and puts the
// signals back in place.
void endOnTerminationSignals(SignalActions actions, SignalMode mode);
// Handlers for SIGTERM and SIGINT, which call `end` with the signal's number.
void endOnTerminationSignals(std::function<void(int signal)> end);

}  // namespace shared
