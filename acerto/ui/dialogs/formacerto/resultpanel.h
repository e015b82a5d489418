#pragma once
// The settlement form's result panel (PageControl1), shown over the tabs
// once a settlement is written: "Recibo" prints the receipt of a payment in
// full or in part, "Financiamento" the refinancing receipt or the booklet.
// Every way out clears the form and the main window for the next customer.

#include <QTabWidget>

class QGroupBox;
class QPushButton;

namespace acerto {

class TFormAcerto;

class ResultPanel : public QTabWidget {
public:
    explicit ResultPanel(TFormAcerto &form);

    QWidget *TSFinanciamneto;      // "Financiamento"
    QPushButton *BotaoFinanc;      // "Imprimir Negociação"
    QPushButton *SpeedButtonGerar; // "Gerar Carnê"
    QPushButton *BotaoSairFinanc;  // "Sair"
    QWidget *TSRecibo;             // "Recibo"
    QGroupBox *GroupBoxRecibo;
    QPushButton *BTImpRecibo;      // "Imprimir Recibo"
    QPushButton *BitBtnSairRecibo; // "Sair"

    // Both pages hidden, as the form is shown.
    void hidePages();
    // In front of the disabled tabs with the one page of a payment, or of a refinancing.
    void showReceipt();
    void showRefinancing();

    void BTImpReciboClick();
    void BotaoFinancClick();
    void SpeedButtonGerarClick();

private:
    void showPage(QWidget *page);

    TFormAcerto &form_;
};

}  // namespace acerto
