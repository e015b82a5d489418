#pragma once
// Escriba's central error handler, where every error that no step caught
// ends (through the guarded application), and the failures the forms hand
// it: the message is shown, its error line logged, and the hint that
// applies to it shown after. The program goes on.

#include <exception>
#include <functional>

namespace escriba {

// `failure`: what escaped, or null for something that is no std::exception.
void handleError(const std::exception *failure);

// Runs a command of a form; what it throws goes to handleError.
void guarded(const std::function<void()> &command);

}  // namespace escriba
