#pragma once
// TFormFormasPagto of the Acerto program: the settlement's payment split.
// It works as DAV's (the shared rules of shared/payment/split.h) with the
// settlement's differences: six entries a row (the sixth the bank account),
// at most two payments, no operation or sign rules, a received "0" taken as
// an amount, the account controls under bank reconciliation, and the PIX
// charge form of the program for a PIX row.
//
// Created once with the settlement form and shown again for each split: the
// caller sets LabelVlrRecebido, EditVlrRecebido, TIPO and VALOR_NOTAS, shows
// it, then reads the process-wide results and the grid (BuscaVlrPagto,
// ConferirCondicao_pgto, pagamentos) before showing it again.

// moc cannot read the standard library's concepts that the money type pulls in.
#ifndef Q_MOC_RUN
#include "acerto/core/settlement/formaspagto.h"
#include "acerto/core/settlement/settlement.h"
#include "platform/text/currency.h"
#include "shared/core/payment/split.h"
#include "shared/core/pix/ultimacobranca.h"
#endif

#include <QDialog>
#include <QString>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace shared {
class TfrPagamentoPix;
}
namespace shared::ui {
class StringGrid;
}

namespace acerto {

class TDM;

class TFormFormasPagto : public QDialog {
    Q_OBJECT
public:
    // `ultimaPix`: the settlement's last PIX charge, which must outlive the form.
    TFormFormasPagto(TDM &dm, shared::UltimaCobrancaPix &ultimaPix, QWidget *parent = nullptr);
    ~TFormFormasPagto() override;

    // Set by the caller before showing.
    QString TIPO;                // "Q" or "D"
    text::Currency VALOR_NOTAS;  // the notes' total

    void Inicializar();
    void Limpar();
    text::Currency SomaPagamentos() const;
    QString BuscaIDControle(const QString &descricao) const;
    text::Currency BuscaVlrPagto(const QString &FormaPagto) const;
    text::Currency ConferirCondicao_pgto() const;
    // The payment rows of the grid as the dialog left them.
    std::vector<PagamentoAcerto> payments() const;
    // The last show ended with a confirmed split.
    bool confirmed() const { return confirmed_; }

    QFrame *Panel1;
    QLabel *LabelVlrRecebido;
    QLineEdit *EditVlrRecebido;
    QLabel *Label3;
    QLineEdit *EDVrRecebido;
    QLabel *Label4;
    QLineEdit *EDTroco;
    QListWidget *ListBoxFormasPagto;
    QTableWidget *DBForm_Condicao;
    QLabel *Label5;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label6;
    QLineEdit *EDConta;
    QLineEdit *Edit4;
    QTableWidget *GridContas;
    QLabel *LabelValorEM;
    QLineEdit *EditValor;
    shared::ui::StringGrid *StringGridHistorico;
    QLabel *LabelTotalParcial;
    QLabel *LabelRestante;
    QLabel *ImageHelp;
    QPushButton *BitBtnConfirmar;
    QPushButton *BitBtnLimpar;
    QPushButton *BitBtnCancelar;
    shared::TfrPagamentoPix *frPagamentoPix;

public slots:
    void BitBtnConfirmarClick();
    void BitBtnCancelarClick();
    void BitBtnLimparClick();
    // Esc, "Cancelar" and the close box: the split emptied, nothing handed over.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void showHelp();
    void EDVrRecebidoEnter();
    void chooseMethod();
    void loadMethodConditions();
    void chooseCondition();
    void EDContaExit();
    void EditValorEnter();
    void addPayment();
    void showTotals();
    shared::payment::PaymentRows paymentRows() const;
    // Keeps digits, ",", "-", Backspace and Enter; "." becomes ",".
    bool filterAmountKey(QLineEdit *field, QKeyEvent *event);

    TDM &dm_;
    std::vector<FormaPagto> methods_;
    std::vector<CondicaoPagto> conditions_;
    bool loaded_ = false;
    bool confirmed_ = false;
    bool bankReconciliation_ = false;
    bool withCondition_ = false;
    bool zeroRefused_ = false;
    bool pixIntegrated_ = false;
};

}  // namespace acerto
