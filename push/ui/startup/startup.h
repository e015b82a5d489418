#pragma once
// The start of the panel: one copy per user, the data module, the window
// (hidden, its tray icon shown) and the event loop.

namespace mensageiro {

// Answers the exit code; 0 at once, having created nothing, when the user
// already runs a copy.
int runMensageiro();

}  // namespace mensageiro
