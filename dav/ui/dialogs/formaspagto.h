#pragma once
// TFormFormasPagto ("Formas de pagamentos"): the payment split. The cashier
// divides the amount to pay over payment methods (CONTROLE) and, when the
// company works with them, payment conditions (FORM_CODICAO), records the
// amount handed over and the change, and confirms. A PIX row under the PIX
// integration is charged through the PIX form before the split is taken.
//
// The opener puts the amount to pay into vValorAPagar (and vOrigemTroca
// "troca" for the exchange), runs
//     dialogFactories().FormFormasPagto(parent);
// and reads vFormasPagto, vValorPagtoDigitado, vValorRecebido, vValorTroco
// and vCancelouPagto ("S": cancelled). The sums and the packing of the rows
// are the rules the suite's payment forms share (shared/payment/split.h).

#include "dav/ui/dialogs/dialogfactories.h"
#include "shared/core/payment/split.h"

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace shared::ui {
class StringGrid;
}

namespace dav {

class TDM_NEW;

// What the form reads of the main window while it is open.
struct FormasPagtoJanela {
    std::function<QString()> EditCliNome;
    std::function<QString()> EditOperacao;
    std::function<QString()> EDOP;
    // Esc enables "Avançar" of the closing tab again.
    std::function<void()> habilitarConcluir;
};

class TFormFormasPagto : public QDialog {
public:
    TFormFormasPagto(TDM_NEW &dm, FormasPagtoJanela janela, QWidget *parent = nullptr);

    // Show: the exchange's panel, the conditions, the method list, the
    // received and change fields, the preselected method.
    void FormShow();
    // Empties the grid and, on the first show, loads the methods.
    void Inicializar();
    // The grid back to its header and one empty row, the fields emptied.
    void Limpar();
    text::Currency SomaPagamentos() const;
    void BitBtnConfirmarClick();

    // "Valor a pagar:" of the exchange.
    QFrame *Panel1;
    QLabel *LabelVlrRecebido;
    QLineEdit *EditVlrRecebido;  // the amount to pay
    QListWidget *ListBoxFormasPagto;
    QFrame *ShapeFocoList;
    QTableWidget *DBForm_Condicao;
    QLabel *Label5;
    QLineEdit *Edit1;  // the condition's id
    QLineEdit *Edit2;  // the condition's name
    QLabel *LabelValorEM;
    QLineEdit *EditValor;
    QFrame *ShapeFocoEdit;
    shared::ui::StringGrid *StringGridHistorico;
    QLabel *Label3;
    QLineEdit *EDVrRecebido;
    QLabel *Label4;
    QLineEdit *EDTroco;
    QLabel *LabelTotalParcial;
    QLabel *LabelRestante;
    QPushButton *BitBtnConfirmar;
    QPushButton *BitBtnLimpar;
    QPushButton *BitBtnCancelar;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc and the window's close: a cancel that lets "Avançar" be pressed again.
    void reject() override;

private:
    // The grid's payment rows (its header and trailing empty row left out).
    shared::payment::PaymentRows paymentRows() const;
    void EDVrRecebidoKeyPress();
    void ListBoxFormasPagtoKeyPress();
    void loadConditions();
    void DBForm_CondicaoKeyPress();
    void EditValorEnter();
    void EditValorKeyPress();
    // The method "Prazo" refused for the sale; `focusList` sends the focus back.
    bool prazoRefused(bool focusList);
    void refreshTotals();
    void cancel();

    TDM_NEW &dm_;
    FormasPagtoJanela janela_;
    bool condicoes_ = false;   // COND_PGTO_DAV "SIM"
    bool daTroca_ = false;     // opened by the exchange: negative values are taken
    bool carregado_ = false;   // the method list is loaded
};

// Creates the form over the parent for one hand-over, runs it modally and frees it.
ModalDialog paymentSplitDialog(TDM_NEW &dm, FormasPagtoJanela janela);

}  // namespace dav
