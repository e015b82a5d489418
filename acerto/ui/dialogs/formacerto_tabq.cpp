// Tab Q of the settlement form (pay in full): the kind of adjustment, the
// percentage, the amount received, the employee's discount limit and the
// opening of the payment split.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/settlement/lookups.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto_keys.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/core/texts.h"
#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using shared::ui::isEnter;
using shared::ui::refusesAmountKey;
using shared::ui::typesDecimalComma;
using text::Currency;

namespace {

const QString kDescontoMaior = QStringLiteral("Desconto maior que o permitido, Verifique!");
const QString kDescontoTotal = QStringLiteral("O desconto não pode ser maior que 100% (valor total)");

bool semPercentual(const QString &porcent)
{
    return porcent.trimmed().isEmpty() || porcent == QLatin1String("0") || porcent == QLatin1String("0,00");
}

}  // namespace

AjusteQ TFormAcerto::ajusteQ() const
{
    return {EditQAcresDesc->text(), EditQPorcent->text(), EditQVlrPorcent->text(),
            EditQVlrRecebido->text(), EditQVlrAcres->text(), EditQVlrDesc->text()};
}

void TFormAcerto::mostrarAjusteQ(const AjusteQ &ajuste)
{
    EditQAcresDesc->setText(ajuste.acresDesc);
    EditQPorcent->setText(ajuste.porcent);
    EditQVlrPorcent->setText(ajuste.vlrPorcent);
    EditQVlrRecebido->setText(ajuste.recebido);
    EditQVlrAcres->setText(ajuste.vlrAcres);
    EditQVlrDesc->setText(ajuste.vlrDesc);
}

void TFormAcerto::valoresInvalidos(const QString &falha)
{
    dm_.GravarErros(falha);
    dialogs::messageBox(QStringLiteral("Valores inválido."), shared::kAviso, dialogs::Icon::Error);
}

std::optional<Currency> TFormAcerto::descFuncion(const QString &codFunc)
{
    const std::optional<int> codigo = text::tryStrToInt(codFunc.trimmed());
    if (!codigo) return std::nullopt;
    const std::optional<Funcionario> funcionario = lerFuncionario(dm_, *codigo);
    return funcionario ? funcionario->descFuncion : std::nullopt;
}

bool TFormAcerto::teclaQ(QObject *watched, QKeyEvent *event)
{
    if (watched == EditQAcresDesc) {
        CapsLock_ONOFF(false);
        if (teclas::backspace(event)) {
            EditQAcresDesc->clear();
            return true;
        }
        if (isEnter(event)) {
            EditQAcresDescTecla();
            return true;
        }
        return teclas::letra(event, EditQAcresDesc, QStringLiteral("AD"));
    }
    if (watched == EditQPorcent) {
        if (isEnter(event)) {
            EditQPorcentTecla();
            return true;
        }
        return refusesAmountKey(event);
    }
    if (watched == EditQVlrRecebido) {
        if (isEnter(event)) {
            EditQVlrRecebidoTecla();
            return true;
        }
        return typesDecimalComma(event, EditQVlrRecebido);
    }
    if (watched == EditQObs && isEnter(event)) {
        if (BitBtnConfirmar->isEnabled()) BitBtnConfirmar->setFocus();
        return true;
    }
    return false;
}

void TFormAcerto::TabSheetQShow()
{
    EditQAcresDesc->setText(QStringLiteral("D"));
}

void TFormAcerto::EditQAcresDescTecla()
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

void TFormAcerto::EditQPorcentTecla()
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
        valoresInvalidos(QStringLiteral("'%1' is not a valid floating point value").arg(EditQPorcent->text()));
        return;
    }
    EditQVlrAcres->setText(QStringLiteral("0"));
    EditQVlrDesc->setText(QStringLiteral("0"));
    if (EditQAcresDesc->text() == QLatin1String("D")) {
        vDescLiberado = QStringLiteral("N");
        std::optional<Currency> limite;
        try {
            limite = descFuncion(EditQCodFunc->text());
        } catch (const std::exception &e) {
            registrarFalhaNaoTratada(e);
        }
        if (limite && excedeLimite(*porcent, *limite)) {
            mostrarAviso(kDescontoMaior);
            abrirLiberacao(false);
            return;
        }
        vDescLiberado = QStringLiteral("S");
        if (*porcent > Currency::fromUnits(100)) {
            mostrarAviso(kDescontoTotal);
            EditQPorcent->setFocus();
            return;
        }
    }
    AplicaPercentual(QStringLiteral("True"));
    EditQVlrRecebido->setEnabled(true);
    EditQVlrRecebido->setFocus();
}

void TFormAcerto::AplicaPercentual(const QString &aplicar)
{
    if (aplicar != QLatin1String("True")) return;
    const Currency total = text::tryParseNumber(EditQTotalNotas->text()).value_or(Currency());
    const Currency porcent = text::tryParseNumber(EditQPorcent->text()).value_or(Currency());
    mostrarAjusteQ(acerto::AplicaPercentual(ajusteQ(), porcent, total));
}

bool TFormAcerto::VerificarDescontoFuncionario(const QString &CodFunc)
{
    if (LIBEROU) return true;
    if (EditQAcresDesc->text() != QLatin1String("D")) return true;
    const Currency porcent = text::tryParseNumber(EditQPorcent->text()).value_or(Currency());
    vDescLiberado = QStringLiteral("N");
    std::optional<Currency> limite;
    try {
        limite = descFuncion(CodFunc);
    } catch (const std::exception &) {
        // The limit is a courtesy check here; the release panel still guards the amount.
    }
    if (limite && excedeLimite(porcent, *limite)) {
        BitBtnConfirmar->setEnabled(false);
        mostrarAviso(kDescontoMaior);
        EditQPorcent->selectAll();
        EditQVlrPorcent->clear();
        EditQVlrRecebido->setText(EditQTotalNotas->text());
        return false;
    }
    vDescLiberado = QStringLiteral("S");
    if (porcent > Currency::fromUnits(100)) {
        mostrarAviso(kDescontoTotal);
        focar(EditQPorcent);
        return false;
    }
    return true;
}

void TFormAcerto::EditQVlrRecebidoEnter()
{
    vTotalPagto = {};
    LIBEROU = false;
    vDescLiberado = semPercentual(EditQPorcent->text()) ? QStringLiteral("S") : QStringLiteral("N");
    BitBtnConfirmar->setEnabled(false);
    if (!VerificarDescontoFuncionario(EditQCodFunc->text())) {
        EditQPorcent->setText(QStringLiteral("0"));
        focar(EditQPorcent);
    }
}

void TFormAcerto::EditQVlrRecebidoTecla()
{
    if (EditQVlrRecebido->text().trimmed().isEmpty()) {
        EditQVlrRecebido->setText(QStringLiteral("0,00"));
        EditQVlrRecebido->selectAll();
        return;
    }
    const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
    const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
    // An amount that does not read leaves everything as it was.
    if (!total || !recebido) return;
    mostrarAjusteQ(ajusteDoRecebido(ajusteQ(), *total, *recebido));
    // Only an adjustment the split took is released: one sent to the
    // supervisor, or refused with the employee, is not.
    if (ImageQFormasPagtoClick()) LIBEROU = true;
}

void TFormAcerto::EditQVlrRecebidoExit()
{
    EditQVlrRecebido->setEnabled(true);
    const std::optional<Currency> total = text::tryParseNumber(EditQTotalNotas->text());
    const std::optional<Currency> recebido = text::tryParseNumber(EditQVlrRecebido->text());
    // A blank amount is no amount yet: nothing to compute.
    if (EditQVlrRecebido->text().trimmed().isEmpty()) return;
    if (!total || !recebido) {
        valoresInvalidos(QStringLiteral("'%1' is not a valid floating point value").arg(EditQVlrRecebido->text()));
        return;
    }
    mostrarAjusteQ(ajusteAoSair(ajusteQ(), *total, *recebido));
    if (*recebido > *total) {
        vDescLiberado = QStringLiteral("S");
        LIBEROU = true;
    }
    if (vDescLiberado != QLatin1String("S") && *total > *recebido) {
        abrirLiberacao(true);
        return;
    }
    mostrarAjusteQ(fechaAjuste(ajusteQ(), *total, recebido));
    if (vDescLiberado == QLatin1String("S")) BitBtnConfirmar->setEnabled(true);
}

bool TFormAcerto::ImageQFormasPagtoClick()
{
    const QString modo = EditOpcoes->text();
    if (modo == QLatin1String("Q") && !BuscaFuncionario(modo, EditQCodFunc->text())) return false;
    if (modo == QLatin1String("D") && !BuscaFuncionario(modo, EditDCodFunc->text())) return false;
    for (QLineEdit *campoQ : {EditQTotalNotas, EditQVlrRecebido}) {
        if (campoQ->text().trimmed().isEmpty()) campoQ->setText(QStringLiteral("0"));
    }
    const Currency total = text::tryParseNumber(EditQTotalNotas->text()).value_or(Currency());
    const Currency recebido = text::tryParseNumber(EditQVlrRecebido->text()).value_or(Currency());
    const Currency porcent = percentualDesconto(total, recebido);
    Currency limite;
    try {
        const QString codigo = modo == QLatin1String("D") ? EditDCodFunc->text() : EditQCodFunc->text();
        limite = descFuncion(codigo).value_or(Currency());
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
    }
    if (!LIBEROU && total > recebido && excedeLimite(porcent, limite)) {
        abrirLiberacao(false);
        return false;
    }
    BitBtnConfirmar->setEnabled(true);
    // A part payment splits its own amount, never tab Q's.
    const QString valor = modo == QLatin1String("D") && !EditDVlrRecebido->text().isEmpty() ? EditDVlrRecebido->text()
                                                                                             : EditQVlrRecebido->text();
    abrirSplit(QStringLiteral("Valor quitado:"), valor, QStringLiteral("Q"), total);
    abrirCheques();
    focar(modo == QLatin1String("D") ? EditDObs : EditQObs);
    return true;
}

}  // namespace acerto
