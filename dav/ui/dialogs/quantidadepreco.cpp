#include "dav/ui/dialogs/quantidadepreco.h"

#include "dav/core/program/errors.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 190;

}  // namespace

TfrmQuantidadePreco::TfrmQuantidadePreco(TDM_NEW &dm, QWidget *parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmQuantidadePreco"));
    setWindowTitle(QStringLiteral("Informar Valores"));
    setFixedSize(kWidth, kHeight);

    pnlQuantidade = panel(this, QRect(8, 8, kWidth - 16, 70));
    LabelQuantidade = label(pnlQuantidade, QStringLiteral("Quantidade:"), QRect(8, 10, 100, 18));
    EdtQuant = moneyEdit(pnlQuantidade, QRect(112, 6, 160, 24));
    label(pnlQuantidade, QStringLiteral("Valor Unitário:"), QRect(8, 40, 100, 18));
    EdtValorUnitario = moneyEdit(pnlQuantidade, QRect(112, 36, 160, 24));

    PanelLiberacao = panel(this, QRect(8, 84, kWidth - 16, 40));
    label(PanelLiberacao, QStringLiteral("Senha:"), QRect(8, 10, 60, 18));
    EDSenha = edit(PanelLiberacao, QRect(72, 6, 200, 24));
    EDSenha->setEchoMode(QLineEdit::Password);
    PanelLiberacao->hide();

    BTOk = button(this, QStringLiteral("OK"), QRect(kWidth - 176, kHeight - 40, 80, 28));
    Button2 = button(this, QStringLiteral("Cancelar"), QRect(kWidth - 88, kHeight - 40, 80, 28));
    connect(BTOk, &QPushButton::clicked, this, &TfrmQuantidadePreco::BTOkClick);
    connect(Button2, &QPushButton::clicked, this, &TfrmQuantidadePreco::reject);
    for (QLineEdit *field : {EdtQuant, EdtValorUnitario, EDSenha}) field->installEventFilter(this);
}

void TfrmQuantidadePreco::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    opened_.emplace();
    EdtValorUnitario->setText(text::CurrToStr(Valor));
    EdtQuant->setText(text::CurrToStr(Quantidade));
    const bool quantidade = Tipo != TTipoQP::tP;
    LabelQuantidade->setVisible(quantidade);
    EdtQuant->setVisible(quantidade);
    EdtValorUnitario->setReadOnly(Tipo == TTipoQP::tQ);
    QLineEdit *first = quantidade ? EdtQuant : EdtValorUnitario;
    first->setFocus();
    first->selectAll();
}

bool TfrmQuantidadePreco::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnter(event)) {
        if (watched == EDSenha) EDSenhaKeyPress();
        else focusNextChild();
        return true;
    }
    if (watched == EdtValorUnitario && event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EdtValorUnitarioExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmQuantidadePreco::EdtValorUnitarioExit()
{
    if (checking_ || Tipo == TTipoQP::tQ) return;
    checking_ = true;
    try {
        const DialogPrice checked =
            checkDialogPrice(dm_, vCodigoProduto, EdtValorUnitario->text(), EdtQuant->text(), codCliente);
        EdtValorUnitario->setText(checked.priceText);
        if (checked.outcome == DialogPrice::Outcome::Release) showRelease();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
    checking_ = false;
}

void TfrmQuantidadePreco::showRelease()
{
    awaitingRelease_ = true;
    PanelLiberacao->show();
    pnlQuantidade->setEnabled(false);
    EDSenha->clear();
    EDSenha->setFocus();
}

void TfrmQuantidadePreco::closeRelease()
{
    awaitingRelease_ = false;
    PanelLiberacao->hide();
    pnlQuantidade->setEnabled(true);
}

void TfrmQuantidadePreco::EDSenhaKeyPress()
{
    // Taken in capitals, as it is compared.
    const QString typed = EDSenha->text().toUpper();
    try {
        const DialogRelease release =
            releaseDialogPrice(dm_, vCodigoProduto, typed, EdtQuant->text(), EdtValorUnitario->text());
        EdtValorUnitario->setText(release.priceText);
        if (release.outcome == DialogRelease::Outcome::Released) {
            awaitingRelease_ = false;
        } else {
            closeRelease();
        }
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TfrmQuantidadePreco::BTOkClick()
{
    // A lowered price leaves the dialog only released by the supervisor.
    if (awaitingRelease_) {
        EDSenha->setFocus();
        return;
    }
    try {
        const text::Currency valor = text::StrToCurr(dialogPriceText(EdtValorUnitario->text()));
        const QString quantidade = EdtQuant->text().trimmed().isEmpty() ? QStringLiteral("0") : EdtQuant->text();
        Quantidade = text::StrToCurr(QString(quantidade).replace(u'.', u','));
        Valor = valor;
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    accept();
}

void TfrmQuantidadePreco::reject()
{
    if (opened_) opened_->restore();
    QDialog::reject();
}

QuantidadePrecoDialog quantityPriceDialog(TDM_NEW &dm)
{
    return [&dm](QWidget *parent, const QuantidadePreco &fields) {
        TfrmQuantidadePreco dialog(dm, parent);
        dialog.Tipo = fields.Tipo;
        dialog.Quantidade = fields.Quantidade;
        dialog.Valor = fields.Valor;
        dialog.codCliente = fields.codCliente;
        dialog.exec();
        return QuantidadePreco{dialog.Tipo, dialog.Quantidade, dialog.Valor, fields.codCliente};
    };
}

}  // namespace dav
