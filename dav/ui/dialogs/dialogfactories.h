#pragma once
// The modal dialogs the main window opens, each behind a replaceable
// function: the program installs the real dialogs at start, a test installs
// scripted ones that record the call.

// moc cannot read the standard library's concepts that the money type pulls in.
#ifndef Q_MOC_RUN
#include "platform/text/currency.h"
#endif

#include <QString>
#include <QWidget>

#include <functional>

namespace dav {

// Shows a modal dialog over `parent`; its inputs and results travel in the
// process-wide variables.
using ModalDialog = std::function<void(QWidget *parent)>;

// The quantity and price dialog's public fields: set by the caller, read
// back after it closed (only "OK" changes Quantidade and Valor).
enum class TTipoQP { tPQ, tP, tQ };  // quantity and price, price only, quantity only
struct QuantidadePreco {
    TTipoQP Tipo = TTipoQP::tPQ;
    text::Currency Quantidade;
    text::Currency Valor;
    QString codCliente;  // whose price table gives the permitted discount (EDCodcli)
};
using QuantidadePrecoDialog = std::function<QuantidadePreco(QWidget *parent, const QuantidadePreco &fields)>;

// The scale dialog's fields besides vChamadaBalanca: the reference product's
// code (Edit1) and a weight to start from (EDPeso); after it closed, the
// reference product it showed (Edit1, Edit2) and what its weight field
// showed last. The weight confirmed comes back in vPeso.
struct BalancaCampos {
    QString codigo;
    QString descricao;
    QString peso;
};
using BalancaDialog = std::function<BalancaCampos(QWidget *parent, const BalancaCampos &fields)>;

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
    QuantidadePrecoDialog frmQuantidadePreco;
    BalancaDialog FRBalanca;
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
