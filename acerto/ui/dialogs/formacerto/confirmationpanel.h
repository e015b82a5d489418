#pragma once
// The settlement form's button panel (PanelBotoes) and its confirmation:
// "Confirmar" runs the checks in their order, hands one Settlement to the
// writes (which post a payment to the cash desk with it) and opens the
// result panel;
// "Cancelar" leaves the settlement as "Sair" of the result panel does.

#include "acerto/core/settlement/settlement.h"

#include <QFrame>

class QPushButton;

namespace acerto {

class TFormAcerto;

class ConfirmationPanel : public QFrame {
public:
    explicit ConfirmationPanel(TFormAcerto &form);

    QPushButton *BitBtnConfirmar;  // "Confirmar"
    QPushButton *BitBtnCancelar;   // "Cancelar"
    QPushButton *BitBtnSair;       // "Sair"

    void BitBtnConfirmarClick();
    void BitBtnCancelarClick();

private:
    void confirmPayInFull(SettlementWrites &writes);
    void confirmPartPayment(SettlementWrites &writes);
    void confirmRefinancing(SettlementWrites &writes);
    // A payment written: numbered, and the receipt page shown.
    void written(int number);
    // The field a write refused on.
    void focusRefused(CampoAcerto field);
    // No mode: the form and the main window cleared, the form closed.
    void endSettlement();
    void closeStatus();

    TFormAcerto &form_;
};

}  // namespace acerto
