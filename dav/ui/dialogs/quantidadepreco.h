#pragma once
// TfrmQuantidadePreco ("Informar Valores"): the quantity and the unit price
// of one item, with the price judged against the product's price for the
// quantity and the supervisor's release of a lowered price. The opener sets
// Tipo, Quantidade, Valor, vCodigoProduto and vPrecoTabela first and reads
// Quantidade and Valor afterwards; only "OK" changes them, and leaving
// without "OK" puts back every process-wide value the dialog changed.

#include "dav/core/sale/quantityprice.h"
#include "dav/ui/dialogs/dialogfactories.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dav {

class TDM_NEW;

class TfrmQuantidadePreco : public QDialog {
public:
    explicit TfrmQuantidadePreco(TDM_NEW &dm, QWidget *parent = nullptr);

    TTipoQP Tipo = TTipoQP::tPQ;
    text::Currency Quantidade;
    text::Currency Valor;
    QString codCliente;  // EDCodcli of the opener, for the permitted discount

    // Leaving the price field: the price check.
    void EdtValorUnitarioExit();
    // Enter in the release field.
    void EDSenhaKeyPress();
    void BTOkClick();

    QFrame *pnlQuantidade;
    QLabel *LabelQuantidade;
    QLineEdit *EdtQuant;
    QLineEdit *EdtValorUnitario;
    QFrame *PanelLiberacao;
    QLineEdit *EDSenha;
    QPushButton *BTOk;
    QPushButton *Button2;

public:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRelease();
    void closeRelease();

    TDM_NEW &dm_;
    std::optional<PriceDialogValues> opened_;  // the values as the opener left them
    bool awaitingRelease_ = false;
    bool checking_ = false;
};

// Creates the dialog over the parent with the fields, runs it modally and
// answers its fields as it left them.
QuantidadePrecoDialog quantityPriceDialog(TDM_NEW &dm);

}  // namespace dav
