#include "acerto/ui/dialogs/formacerto/payinfulltab.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/core/settlement/settlement.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/fieldkeys.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"
#include "acerto/ui/dialogs/formacerto/releasepanel.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;
using text::Currency;

namespace {

const QString kDescontoMaior = QStringLiteral("Desconto maior que o permitido, Verifique!");
const QString kDescontoTotal = QStringLiteral("O desconto não pode ser maior que 100% (valor total)");

bool noPercentage(const QString &porcent)
{
    return porcent.trimmed().isEmpty() || porcent == QLatin1String("0") || porcent == QLatin1String("0,00");
}

}  // namespace

PayInFullTab::PayInFullTab(TFormAcerto &form) : form_(form)
{
    EditQCodFunc = captionedField(this, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditQCodFunc->setMaxLength(3);
    EditQNomeFunc = readOnlyEdit(this, QRect(180, 10, 260, 24));
    EditQSenhaFunc = passwordField(this, QRect(560, 10, 100, 24));
    LabelQSenha = label(this, QStringLiteral("Senha:"), QRect(500, 12, 60, 20));
    LabelQIrCaixa = label(this, QStringLiteral("Ir / Caixa:"), QRect(500, 44, 60, 20));
    EditQIrCaixa = flagField(this, QRect(560, 42, 30, 24));
    EditQTotalNotas = captionedField(this, QStringLiteral("Total Notas:"), 8, 42, 110, readOnlyEdit);
    EditQJuros = captionedField(this, QStringLiteral("Juros:"), 8, 74, 110, readOnlyEdit);
    EditQTotalCJuros = captionedField(this, QStringLiteral("Total c/ Juros:"), 8, 106, 110, readOnlyEdit);
    EditQAcresDesc = captionedField(this, QStringLiteral("Acrés/Desc:"), 8, 146, 30, [](QWidget *p, const QRect &r) {
        return upperCaseEdit(p, 1, r);
    });
    label(this, QStringLiteral("%"), QRect(170, 148, 20, 20));
    EditQPorcent = moneyEdit(this, QRect(190, 146, 90, 24));
    label(this, QStringLiteral("R$"), QRect(290, 148, 20, 20))->hide();
    EditQVlrPorcent = moneyEdit(this, QRect(310, 146, 90, 24));
    EditQVlrPorcent->hide();
    EditQVlrRecebido = captionedField(this, QStringLiteral("Vlr Recebido:"), 8, 178, 110, moneyEdit);
    ImageQFormasPagto = button(this, QStringLiteral("$"), QRect(240, 178, 28, 24));
    ImageQFormasPagto->setToolTip(QStringLiteral("Várias formas de pagamentos"));
    ImageQFormasPagto->setFocusPolicy(Qt::NoFocus);
    EditQVlrDesc = captionedField(this, QStringLiteral("Desconto:"), 8, 210, 110, readOnlyEdit);
    EditQVlrAcres = captionedField(this, QStringLiteral("Acréscimo:"), 8, 242, 110, readOnlyEdit);
    EditQObs = captionedField(this, QStringLiteral("Observação:"), 8, 282, 480);
    EditQObs->setMaxLength(60);

    connect(ImageQFormasPagto, &QPushButton::clicked, this, [this] { ImageQFormasPagtoClick(); });
}

// --- Dispatch ---------------------------------------------------------------------------

bool PayInFullTab::keyPressed(QObject *watched, QKeyEvent *event)
{
    if (watched == EditQCodFunc)
        return TFormAcerto::employeeCodeKey(event, EditQCodFunc, [this] { employeeCodeEntered(); });
    if (watched == EditQSenhaFunc && isEnter(event)) {
        EditQIrCaixa->setText(QStringLiteral("S"));
        (TFormAcerto::ownEnabled(EditQIrCaixa) ? EditQIrCaixa : EditQAcresDesc)->setFocus();
        return true;
    }
    if (watched == EditQIrCaixa) return form_.flagKey(event, EditQIrCaixa);
    if (watched == EditQAcresDesc) {
        if (fieldkeys::isBackspace(event)) {
            EditQAcresDesc->clear();
            return true;
        }
        if (isEnter(event)) {
            EditQAcresDescKey();
            return true;
        }
        return fieldkeys::takeLetter(event, EditQAcresDesc, QStringLiteral("AD"));
    }
    if (watched == EditQPorcent) {
        if (isEnter(event)) {
            EditQPorcentKey();
            return true;
        }
        return shared::ui::refusesAmountKey(event);
    }
    if (watched == EditQVlrRecebido) {
        if (isEnter(event)) {
            EditQVlrRecebidoKey();
            return true;
        }
        return shared::ui::typesDecimalComma(event, EditQVlrRecebido);
    }
    if (watched == EditQObs && isEnter(event)) {
        QPushButton *confirmar = form_.PanelBotoes->BitBtnConfirmar;
        if (confirmar->isEnabled()) confirmar->setFocus();
        return true;
    }
    return false;
}

void PayInFullTab::entered(QObject *watched)
{
    if (watched == EditQVlrRecebido) EditQVlrRecebidoEnter();
}

void PayInFullTab::left(QObject *watched)
{
    if (watched == EditQCodFunc) vCodFunc = EditQCodFunc->text();
    else if (watched == EditQSenhaFunc) EditQSenhaFuncExit();
    else if (watched == EditQVlrRecebido) EditQVlrRecebidoExit();
}

// --- Employee -------------------------------------------------------------------------

void PayInFullTab::employeeCodeEntered()
{
    if (!form_.requireEmployeeCode(EditQCodFunc, EditQNomeFunc)) return;
    EditQNomeFunc->setText(form_.employeeName(EditQCodFunc->text()));
    (EditQSenhaFunc->isHidden() ? EditQAcresDesc : EditQSenhaFunc)->setFocus();
}

void PayInFullTab::EditQSenhaFuncExit()
{
    if (EditQSenhaFunc->text().isEmpty()) {
        TFormAcerto::showNotice(QStringLiteral("Preencha a senha do funcionário antes de prosseguir."));
        QCoreApplication::processEvents();
        form_.moveFocus(EditQCodFunc);
        return;
    }
    const bool accepted = form_.BuscaFuncionario(form_.mode(), EditQCodFunc->text());
    QCoreApplication::processEvents();
    if (!accepted) form_.moveFocus(EditQCodFunc);
    else form_.moveFocus(TFormAcerto::ownEnabled(EditQIrCaixa) ? EditQIrCaixa : EditQAcresDesc);
}

std::optional<Currency> PayInFullTab::discountLimit(const QString &code)
{
    const std::optional<int> numero = text::tryStrToInt(code.trimmed());
    if (!numero) return std::nullopt;
    const std::optional<Funcionario> funcionario = lerFuncionario(form_.dm(), *numero);
    return funcionario ? funcionario->descFuncion : std::nullopt;
}

// --- Adjustment ---------------------------------------------------------------------------

AjusteQ PayInFullTab::adjustment() const
{
    return {EditQAcresDesc->text(), EditQPorcent->text(),  EditQVlrPorcent->text(),
            EditQVlrRecebido->text(), EditQVlrAcres->text(), EditQVlrDesc->text()};
}

void PayInFullTab::showAdjustment(const AjusteQ &ajuste)
{
    EditQAcresDesc->setText(ajuste.acresDesc);
    EditQPorcent->setText(ajuste.porcent);
    EditQVlrPorcent->setText(ajuste.vlrPorcent);
    EditQVlrRecebido->setText(ajuste.recebido);
    EditQVlrAcres->setText(ajuste.vlrAcres);
    EditQVlrDesc->setText(ajuste.vlrDesc);
}

void PayInFullTab::TabSheetQShow()
{
    EditQAcresDesc->setText(QStringLiteral("D"));
}

void PayInFullTab::EditQAcresDescKey()
{
    if (!EditQAcresDesc->text().isEmpty()) {
        EditQPorcent->setFocus();
    } else {
        EditQPorcent->clear();
        EditQVlrPorcent->clear();
        EditQVlrDesc->setText(QStringLiteral("0"));
        EditQVlrAcres->setText(QStringLiteral("0"));
        EditQVlrRecebido->setFocus();
    }
    EditQVlrRecebido->setText(EditQTotalNotas->text());
}

void PayInFullTab::EditQPorcentKey()
{
    if (EditQAcresDesc->text().isEmpty()) {
        EditQAcresDesc->setFocus();
        return;
    }
    if (EditQPorcent->text().trimmed().isEmpty()) {
        EditQAcresDesc->clear();
        EditQVlrPorcent->clear();
        EditQVlrDesc->setText(QStringLiteral("0"));
        EditQVlrRecebido->setFocus();
        return;
    }
    const std::optional<Currency> porcent = text::tryParseNumber(EditQPorcent->text());
    if (!porcent) {
        form_.reportInvalidValues(notAnAmount(EditQPorcent->text()));
        return;
    }
    EditQVlrAcres->setText(QStringLiteral("0"));
    EditQVlrDesc->setText(QStringLiteral("0"));
    if (EditQAcresDesc->text() == QLatin1String("D")) {
        form_.vDescLiberado = QStringLiteral("N");
        std::optional<Currency> limite;
        try {
            limite = discountLimit(EditQCodFunc->text());
        } catch (const std::exception &e) {
            registrarFalhaNaoTratada(e);
        }
        if (limite && excedeLimite(*porcent, *limite)) {
            TFormAcerto::showNotice(kDescontoMaior);
            form_.PanelSenha->open(false);
            return;
        }
        form_.vDescLiberado = QStringLiteral("S");
        if (*porcent > Currency::fromUnits(100)) {
            TFormAcerto::showNotice(kDescontoTotal);
            EditQPorcent->setFocus();
            return;
        }
    }
    AplicaPercentual(QStringLiteral("True"));
    EditQVlrRecebido->setEnabled(true);
    EditQVlrRecebido->setFocus();
}

void PayInFullTab::AplicaPercentual(const QString &aplicar)
{
    if (aplicar != QLatin1String("True")) return;
    const Currency total = amountOf(EditQTotalNotas);
    const Currency porcent = amountOf(EditQPorcent);
    showAdjustment(acerto::AplicaPercentual(adjustment(), porcent, total));
}

bool PayInFullTab::VerificarDescontoFuncionario(const QString &CodFunc)
{
    if (form_.LIBEROU) return true;
    if (EditQAcresDesc->text() != QLatin1String("D")) return true;
    const Currency porcent = amountOf(EditQPorcent);
    form_.vDescLiberado = QStringLiteral("N");
    std::optional<Currency> limite;
    try {
        limite = discountLimit(CodFunc);
    } catch (const std::exception &) {
        // The limit is a courtesy check here; the release panel still guards the amount.
    }
    if (limite && excedeLimite(porcent, *limite)) {
        form_.PanelBotoes->BitBtnConfirmar->setEnabled(false);
        TFormAcerto::showNotice(kDescontoMaior);
        EditQPorcent->selectAll();
        EditQVlrPorcent->clear();
        EditQVlrRecebido->setText(EditQTotalNotas->text());
        return false;
    }
    form_.vDescLiberado = QStringLiteral("S");
    if (porcent > Currency::fromUnits(100)) {
        TFormAcerto::showNotice(kDescontoTotal);
        form_.moveFocus(EditQPorcent);
        return false;
    }
    return true;
}

// --- Amount received -------------------------------------------------------------------

void PayInFullTab::EditQVlrRecebidoEnter()
{
    vTotalPagto = {};
    form_.LIBEROU = false;
    form_.vDescLiberado = noPercentage(EditQPorcent->text()) ? QStringLiteral("S") : QStringLiteral("N");
    form_.PanelBotoes->BitBtnConfirmar->setEnabled(false);
    if (!VerificarDescontoFuncionario(EditQCodFunc->text())) {
        EditQPorcent->setText(QStringLiteral("0"));
        form_.moveFocus(EditQPorcent);
    }
}

void PayInFullTab::EditQVlrRecebidoKey()
{
    if (EditQVlrRecebido->text().trimmed().isEmpty()) {
        EditQVlrRecebido->setText(QStringLiteral("0,00"));
        EditQVlrRecebido->selectAll();
        return;
    }
    // As in the part payment: the amount is taken in cents.
    showInCents(EditQVlrRecebido);
    const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
    const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
    // An amount that does not read leaves everything as it was.
    if (!total || !recebido) return;
    showAdjustment(ajusteDoRecebido(adjustment(), *total, *recebido));
    // Only an adjustment the split took is released: one sent to the
    // supervisor, or refused with the employee, is not.
    if (ImageQFormasPagtoClick()) form_.LIBEROU = true;
}

void PayInFullTab::EditQVlrRecebidoExit()
{
    EditQVlrRecebido->setEnabled(true);
    const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
    const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
    // A blank amount is no amount yet: nothing to compute.
    if (EditQVlrRecebido->text().trimmed().isEmpty()) return;
    if (!total || !recebido) {
        form_.reportInvalidValues(notAnAmount(EditQVlrRecebido->text()));
        return;
    }
    showAdjustment(ajusteAoSair(adjustment(), *total, *recebido));
    if (*recebido > *total) {
        form_.vDescLiberado = QStringLiteral("S");
        form_.LIBEROU = true;
    }
    if (form_.vDescLiberado != QLatin1String("S") && *total > *recebido) {
        form_.PanelSenha->open(true);
        return;
    }
    showAdjustment(fechaAjuste(adjustment(), *total, recebido));
    if (form_.vDescLiberado == QLatin1String("S")) form_.PanelBotoes->BitBtnConfirmar->setEnabled(true);
}

bool PayInFullTab::ImageQFormasPagtoClick()
{
    const QString modo = form_.mode();
    const PartPaymentTab &tabD = *form_.TabSheetD;
    if (modo == QLatin1String("Q") && !form_.BuscaFuncionario(modo, EditQCodFunc->text())) return false;
    if (modo == QLatin1String("D") && !form_.BuscaFuncionario(modo, tabD.EditDCodFunc->text())) return false;
    for (QLineEdit *field : {EditQTotalNotas, EditQVlrRecebido}) {
        if (field->text().trimmed().isEmpty()) field->setText(QStringLiteral("0"));
    }
    const Currency total = amountOf(EditQTotalNotas);
    const Currency recebido = amountOf(EditQVlrRecebido);
    const Currency porcent = percentualDesconto(total, recebido);
    Currency limite;
    try {
        const QString code = modo == QLatin1String("D") ? tabD.EditDCodFunc->text() : EditQCodFunc->text();
        limite = discountLimit(code).value_or(Currency());
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
    }
    if (!form_.LIBEROU && total > recebido && excedeLimite(porcent, limite)) {
        form_.PanelSenha->open(false);
        return false;
    }
    form_.PanelBotoes->BitBtnConfirmar->setEnabled(true);
    // A part payment splits its own amount, never tab Q's.
    const QString amount = modo == QLatin1String("D") && !tabD.EditDVlrRecebido->text().isEmpty()
                               ? tabD.EditDVlrRecebido->text()
                               : EditQVlrRecebido->text();
    form_.openSplit(QStringLiteral("Valor quitado:"), amount, QStringLiteral("Q"), total);
    form_.openCheques();
    form_.moveFocus(modo == QLatin1String("D") ? tabD.EditDObs : EditQObs);
    return true;
}

// --- Release ----------------------------------------------------------------------------

void PayInFullTab::releaseAdjustment(bool reapplyPercentage)
{
    if (const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text()))
        EditQVlrRecebido->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *recebido));
    if (reapplyPercentage) AplicaPercentual(QStringLiteral("True"));
    form_.vDescLiberado = QStringLiteral("S");
    form_.LIBEROU = true;
    EditQVlrRecebido->setEnabled(false);
    ImageQFormasPagtoClick();
    form_.moveFocus(EditQObs);
}

void PayInFullTab::dropAdjustment()
{
    form_.vDescLiberado.clear();
    for (QLineEdit *field : {EditQAcresDesc, EditQPorcent, EditQVlrPorcent, EditQVlrRecebido}) field->clear();
    EditQVlrDesc->setText(QStringLiteral("0"));
    EditQVlrAcres->setText(QStringLiteral("0"));
    form_.LIBEROU = false;
    form_.moveFocus(EditQAcresDesc);
}

void PayInFullTab::followReceivedAmount()
{
    if (form_.LIBEROU) return;
    const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
    const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
    if (total && recebido) showAdjustment(ajusteDoRecebido(adjustment(), *total, *recebido));
}

// --- The tab as a whole -----------------------------------------------------------------

void PayInFullTab::clear()
{
    for (QLineEdit *field : findChildren<QLineEdit *>()) field->clear();
    EditQIrCaixa->setText(QStringLiteral("S"));
    EditQVlrRecebido->setStyleSheet({});
}

void PayInFullTab::readInto(Settlement &s) const
{
    s.codFunc = EditQCodFunc->text();
    s.nomeFunc = EditQNomeFunc->text();
    s.senhaEmBranco = !EditQSenhaFunc->isHidden() && EditQSenhaFunc->text().isEmpty();
    s.irCaixa = EditQIrCaixa->text() == QLatin1String("S");
    s.totalNotas = amountOf(EditQTotalNotas);
    s.juros = amountOf(EditQJuros);
    s.totalComJuros = amountOf(EditQTotalCJuros);
    s.vlrRecebido = text::tryParseNumber(EditQVlrRecebido->text());
    s.obs = EditQObs->text();
    s.acresDesc = EditQAcresDesc->text();
    s.porcent = amountOf(EditQPorcent);
    s.desconto = text::tryParseNumber(EditQVlrDesc->text());
    s.acrescimo = text::tryParseNumber(EditQVlrAcres->text());
    s.liberou = form_.LIBEROU;
}

}  // namespace acerto
