#pragma once
// The modal forms the main window opens, each behind a replaceable
// function: the program installs the real ones at start, a test installs
// scripted ones that record the call.

#include <QString>

#include <functional>
#include <optional>

class QDialog;

namespace acerto {

class TFormAcerto;
class TFormPrincipal;

struct DialogFactories {
    // Shows a form created at start modally; QDialog::exec unless replaced.
    std::function<void(QDialog &)> showModal;
    // The settlement form TFormAcerto over the main window, whose customer
    // fields, grid and totals it reads. `ATALHO` is its mode ("Q" pay in
    // full, "D" part payment, "F" refinancing); without one it keeps the
    // mode it had. Empty until the settlement form is installed: nothing opens.
    std::function<void(TFormPrincipal &principal, const std::optional<QString> &ATALHO)> FormAcerto;

    // The prints of the settlement form's result panel, which the receipts
    // install. "Imprimir Recibo" prints and then clears and closes the form
    // itself (empty: the form is only cleared and closed). The refinancing
    // receipt and the booklet answer whether they printed: only then does
    // the form end the settlement (empty: nothing to print, it ends).
    std::function<void(TFormAcerto &form)> ImprimirRecibo;
    std::function<bool(TFormAcerto &form)> ImprimeNegociacao;
    std::function<bool(TFormAcerto &form)> GerarCarne;
};

// The factories of the run.
DialogFactories &dialogFactories();

}  // namespace acerto
