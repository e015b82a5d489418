#pragma once
// The modal dialogs the main window opens, each behind a replaceable
// function: the program installs the real dialogs at start, a test installs
// scripted ones that record the call.

#include <QWidget>

#include <functional>

namespace dav {

// Shows a modal dialog over `parent`; its inputs and results travel in the
// process-wide variables.
using ModalDialog = std::function<void(QWidget *parent)>;

// One factory per dialog, under the dialog's form name. A caller whose
// dialog may not be installed tests the factory first; calling an empty one
// throws std::bad_function_call.
struct DialogFactories {
    // TFrSupri_Sang in the mode vTipoSupriSang names ("AB" opening, "SU"
    // supply, "SA" withdrawal, "NSERIE" serial pick).
    ModalDialog FrSupri_Sang;
    // Print dialog and cashier menu (vModoMenu "MENU" or "FPGTO").
    ModalDialog FrImprimir;
    ModalDialog FrMenu;
    // Sale dialogs.
    ModalDialog FormFormasPagto;
    ModalDialog frPagamentoPix;
    ModalDialog frmQuantidadePreco;
    ModalDialog FRBalanca;
    ModalDialog FrComanda;
    // Customer release and status.
    ModalDialog FrVerifica_Cliente;
    ModalDialog FRSituacaoCLiente;
    // Cash desk and register dialogs.
    ModalDialog FrTroca;
    ModalDialog FRFaltas;
    ModalDialog FRCartaoFidelidade;
};

// The factories of the run.
DialogFactories &dialogFactories();

// Shows the dialog when its factory is installed; a dialog that a later
// feature brings does nothing until then.
void openIfInstalled(const ModalDialog &dialog, QWidget *parent);

}  // namespace dav
