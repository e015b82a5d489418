#pragma once
// The panel's central error handler, where every exception of the window's
// thread that nothing caught ends (through the guarded application), and
// the failures of the window's jobs: the message in a box, then its error
// entry in Logs/agente.log. Once per exception; the program goes on.

#include <exception>

namespace mensageiro {

// `failure`: what escaped, or null for something that is no std::exception.
void handleError(const std::exception *failure);
// The same for what a job threw.
void handleFailure(std::exception_ptr failure);

// ConectarGOLM's box "Ocorreu uma Falha na configuração no Banco Firebird!",
// shown on the window's thread, also when another thread connected (which
// waits until it is answered).
void sayConnectionFailure();

}  // namespace mensageiro
