#pragma once
// The modal forms the main window opens, each behind a replaceable
// function: the program installs the real ones at start, a test installs
// scripted ones that record the call.

#include <QString>

#include <functional>
#include <optional>

class QDialog;

namespace acerto {

class TFormPrincipal;

struct DialogFactories {
    // Shows a form created at start modally; QDialog::exec unless replaced.
    std::function<void(QDialog &)> exibirModal;
    // The settlement form TFormAcerto over the main window, whose customer
    // fields, grid and totals it reads. `ATALHO` is its mode ("Q" pay in
    // full, "D" part payment, "F" refinancing); without one it keeps the
    // mode it had. Empty until the settlement form is installed: nothing opens.
    std::function<void(TFormPrincipal &principal, const std::optional<QString> &ATALHO)> FormAcerto;
};

// The factories of the run.
DialogFactories &dialogFactories();

}  // namespace acerto
