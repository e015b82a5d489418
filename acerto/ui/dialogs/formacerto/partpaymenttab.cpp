#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/core/settlement/settlement.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/fieldkeys.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;
using text::Currency;

namespace {

const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NAO");
const QString kEmptyDate = QStringLiteral("  /  /    ");

}  // namespace

PartPaymentTab::PartPaymentTab(TFormAcerto &form) : form_(form)
{
    EditDCodFunc = captionedField(this, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditDCodFunc->setMaxLength(3);
    EditDNomeFunc = readOnlyEdit(this, QRect(180, 10, 260, 24));
    EditDSenhaFunc = passwordField(this, QRect(560, 10, 100, 24));
    LabelDSenha = label(this, QStringLiteral("Senha:"), QRect(500, 12, 60, 20));
    LabelDIrCaixa = label(this, QStringLiteral("Ir / Caixa:"), QRect(500, 44, 60, 20));
    EditDIrCaixa = flagField(this, QRect(560, 42, 30, 24));
    EditDTotalNotas = captionedField(this, QStringLiteral("Total Notas:"), 8, 42, 110, readOnlyEdit);
    EditDJuros = captionedField(this, QStringLiteral("Juros:"), 8, 74, 110, readOnlyEdit);
    EditDTotalCJuros = captionedField(this, QStringLiteral("Total c/ Juros:"), 8, 106, 110, readOnlyEdit);
    EditDVlrRecebido = captionedField(this, QStringLiteral("Vlr Recebido:"), 8, 146, 110, moneyEdit);
    ImageDFormasPagto = button(this, QStringLiteral("$"), QRect(240, 146, 28, 24));
    ImageDFormasPagto->setToolTip(QStringLiteral("Várias formas de pagamentos"));
    ImageDFormasPagto->setFocusPolicy(Qt::NoFocus);
    label(this, QStringLiteral("Restante c/ Juros:"), QRect(8, 180, 110, 20));
    ComboBoxDRestCJuros = comboBox(this, {kSim, kNao}, kNao);
    ComboBoxDRestCJuros->setGeometry(120, 178, 80, 24);
    EditDVlrRest = captionedField(this, QStringLiteral("Valor Restante:"), 8, 210, 110, readOnlyEdit);
    label(this, QStringLiteral("Data Restante:"), QRect(8, 244, 110, 20));
    MaskEditDDataRest = dateField(this, QRect(120, 242, 100, 24));
    EditDObs = captionedField(this, QStringLiteral("Observação:"), 8, 282, 480);
    EditDObs->setMaxLength(60);

    connect(ImageDFormasPagto, &QPushButton::clicked, this, &PartPaymentTab::ImageDFormasPagtoClick);
    // The split's confirmation marks the amount; any change of it unmarks.
    connect(EditDVlrRecebido, &QLineEdit::textChanged, this, [this] {
        receivedTakenOver_ = false;
        EditDVlrRecebido->setStyleSheet({});
    });
}

// --- Dispatch ---------------------------------------------------------------------------

bool PartPaymentTab::keyPressed(QObject *watched, QKeyEvent *event)
{
    if (watched == EditDCodFunc)
        return TFormAcerto::employeeCodeKey(event, EditDCodFunc, [this] { employeeCodeEntered(); });
    if (watched == EditDIrCaixa) return form_.flagKey(event, EditDIrCaixa);
    if (watched == EditDVlrRecebido) {
        if (isEnter(event)) {
            EditDVlrRecebidoKey();
            return true;
        }
        return shared::ui::typesDecimalComma(event, EditDVlrRecebido);
    }
    if (!isEnter(event)) return false;
    if (watched == EditDSenhaFunc) {
        EditDIrCaixa->setText(QStringLiteral("S"));
        if (TFormAcerto::ownEnabled(EditDIrCaixa)) EditDIrCaixa->setFocus();
        else if (TFormAcerto::ownEnabled(EditDVlrRecebido)) EditDVlrRecebido->setFocus();
        else creditPath();
    } else if (watched == ComboBoxDRestCJuros) {
        ComboBoxDRestCJurosKey();
    } else if (watched == MaskEditDDataRest) {
        EditDObs->setFocus();
    } else if (watched == EditDObs) {
        QPushButton *confirmar = form_.PanelBotoes->BitBtnConfirmar;
        if (confirmar->isEnabled()) confirmar->setFocus();
    } else {
        return false;
    }
    return true;
}

void PartPaymentTab::entered(QObject *watched)
{
    if (watched == EditDCodFunc) EditDCodFuncEnter();
    else if (watched == EditDVlrRecebido) EditDVlrRecebidoEnter();
    else if (watched == MaskEditDDataRest) MaskEditDDataRestEnter();
}

void PartPaymentTab::left(QObject *watched)
{
    if (watched == EditDCodFunc) vCodFunc = EditDCodFunc->text();
    else if (watched == EditDSenhaFunc) EditDSenhaFuncExit();
    else if (watched == EditDVlrRecebido) EditDVlrRecebidoExit();
    else if (watched == ComboBoxDRestCJuros && ComboBoxDRestCJuros->currentIndex() < 0)
        ComboBoxDRestCJuros->setCurrentText(kNao);
}

// --- Employee ---------------------------------------------------------------------------

void PartPaymentTab::employeeCodeEntered()
{
    if (!form_.requireEmployeeCode(EditDCodFunc, EditDNomeFunc)) return;
    EditDNomeFunc->setText(form_.employeeName(EditDCodFunc->text()));
    if (!EditDSenhaFunc->isHidden()) EditDSenhaFunc->setFocus();
    else if (TFormAcerto::ownEnabled(EditDVlrRecebido)) EditDVlrRecebido->setFocus();
    else creditPath();
}

void PartPaymentTab::EditDCodFuncEnter()
{
    TDM &dm = form_.dm();
    if (dm.VerParamConfTela(QStringLiteral("HABIL_RAT_AC")) != QLatin1String("NAO")) return;
    if (tipoComissao(dm) != QLatin1String("PRODUTO")) return;
    if (text::StrToIntDef(form_.principal().EditCuponsSel->text(), 0) <= 1) return;
    TFormAcerto::showNotice(QStringLiteral("Não é permitido DEU POR CONTA para mais de uma nota quando a COMISSÃO POR "
                                           "PRODUTO esta ativada, VERIFIQUE!"));
    form_.EditOpcoes->setEnabled(true);
    form_.EditOpcoes->clear();
    form_.moveFocus(form_.EditOpcoes);
}

void PartPaymentTab::EditDSenhaFuncExit()
{
    if (EditDSenhaFunc->text().isEmpty()) {
        if (form_.requireEmployeeCode(EditDCodFunc, EditDNomeFunc))
            TFormAcerto::showNotice(QStringLiteral("Preencha a senha do funcionário antes de prosseguir."));
        QCoreApplication::processEvents();
        form_.moveFocus(EditDCodFunc);
        return;
    }
    const bool accepted = form_.BuscaFuncionario(form_.mode(), EditDCodFunc->text());
    QCoreApplication::processEvents();
    if (!accepted) form_.moveFocus(EditDCodFunc);
    else if (TFormAcerto::ownEnabled(EditDVlrRecebido)) form_.moveFocus(EditDVlrRecebido);
    else creditPath();
}

// --- Amount received and the rest --------------------------------------------------------

void PartPaymentTab::EditDVlrRecebidoEnter()
{
    vLinhasPagto = 0;
    form_.PanelBotoes->BitBtnConfirmar->setEnabled(false);
}

void PartPaymentTab::EditDVlrRecebidoKey()
{
    if (EditDVlrRecebido->text().trimmed().isEmpty()) return;
    showInCents(EditDVlrRecebido);
    if (receivedTakenOver_) {
        ComboBoxDRestCJuros->setFocus();
        return;
    }
    ImageDFormasPagtoClick();
    form_.openCheques();
}

std::optional<PartPaymentTab::Amounts> PartPaymentTab::amounts()
{
    const std::optional<Currency> recebido = text::tryParseNumber(EditDVlrRecebido->text());
    const std::optional<Currency> totalNotas = text::tryParseNumber(EditDTotalNotas->text());
    const std::optional<Currency> totalComJuros = text::tryParseNumber(EditDTotalCJuros->text());
    if (!recebido || !totalNotas || !totalComJuros) {
        form_.reportInvalidValues(notAnAmount(EditDVlrRecebido->text()));
        return std::nullopt;
    }
    return Amounts{*recebido, *totalNotas, *totalComJuros};
}

void PartPaymentTab::showRest(const Amounts &valores)
{
    EditDVlrRest->setText(text::FormatFloat(QStringLiteral("###,##0.00"),
                                            RestanteD(valores.totalNotas, valores.totalComJuros,
                                                      ComboBoxDRestCJuros->currentText(), valores.recebido)));
}

void PartPaymentTab::EditDVlrRecebidoExit()
{
    if (EditDVlrRecebido->text().trimmed().isEmpty()) return;
    if (!form_.BuscaFuncionario(form_.mode(), EditDCodFunc->text())) return;
    QPushButton *confirmar = form_.PanelBotoes->BitBtnConfirmar;
    confirmar->setEnabled(false);
    const std::optional<Amounts> valores = amounts();
    if (!valores) return;
    if (valores->recebido > valores->totalNotas) EditDVlrRest->setText(QStringLiteral("0,00"));
    confirmar->setEnabled(true);
    ComboBoxDRestCJuros->setCurrentText(form_.Verificar_ConfTela(QStringLiteral("AC_REST_JURO")));
    MaskEditDDataRest->setText(text::DateToStr(wallclock::today()));
    if (valores->totalNotas > Currency()) showRest(*valores);
}

void PartPaymentTab::ComboBoxDRestCJurosKey()
{
    if (ComboBoxDRestCJuros->currentIndex() < 0) ComboBoxDRestCJuros->setCurrentText(kNao);
    const std::optional<Amounts> valores = amounts();
    if (!valores) return;
    showRest(*valores);
    MaskEditDDataRest->setFocus();
}

void PartPaymentTab::MaskEditDDataRestEnter()
{
    if (MaskEditDDataRest->displayText() == kEmptyDate)
        MaskEditDDataRest->setText(text::DateToStr(wallclock::today()));
}

void PartPaymentTab::creditPath()
{
    EditDVlrRecebidoExit();
    showInCents(EditDVlrRecebido);
    if (!receivedTakenOver_) {
        ImageDFormasPagtoClick();
        form_.openCheques();
    }
    form_.moveFocus(ComboBoxDRestCJuros);
}

void PartPaymentTab::ImageDFormasPagtoClick()
{
    if (EditDCodFunc->text().isEmpty()) return;
    if (!form_.BuscaFuncionario(form_.mode(), EditDCodFunc->text())) {
        form_.moveFocus(EditDCodFunc);
        return;
    }
    form_.openSplit(QStringLiteral("Valor recebido:"), EditDVlrRecebido->text(), QStringLiteral("D"),
                    amountOf(EditDTotalNotas));
}

void PartPaymentTab::markReceivedTakenOver()
{
    receivedTakenOver_ = true;
    EditDVlrRecebido->setStyleSheet(QStringLiteral("color: blue"));
}

// --- The tab as a whole -----------------------------------------------------------------

void PartPaymentTab::clear()
{
    for (QLineEdit *field : findChildren<QLineEdit *>()) field->clear();
    EditDIrCaixa->setText(QStringLiteral("S"));
    EditDVlrRecebido->setStyleSheet({});
    receivedTakenOver_ = false;
    ComboBoxDRestCJuros->setCurrentText(form_.Verificar_ConfTela(QStringLiteral("AC_REST_JURO")));
}

void PartPaymentTab::readInto(Settlement &s) const
{
    s.codFunc = EditDCodFunc->text();
    s.nomeFunc = EditDNomeFunc->text();
    s.senhaEmBranco = !EditDSenhaFunc->isHidden() && EditDSenhaFunc->text().isEmpty();
    s.irCaixa = EditDIrCaixa->text() == QLatin1String("S");
    s.totalNotas = amountOf(EditDTotalNotas);
    s.juros = amountOf(EditDJuros);
    s.totalComJuros = amountOf(EditDTotalCJuros);
    s.vlrRecebido = text::tryParseNumber(EditDVlrRecebido->text());
    s.obs = EditDObs->text();
    s.restComJuros = ComboBoxDRestCJuros->currentText();
    s.vlrRestante = text::tryParseNumber(EditDVlrRest->text());
    s.dataRestante = text::tryStrToDate(MaskEditDDataRest->text());
}

}  // namespace acerto
