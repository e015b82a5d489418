#include "acerto/ui/dialogs/formacerto/refinancingtab.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/settlement.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/fieldkeys.h"
#include "acerto/ui/dialogs/formacerto/fields.h"
#include "acerto/ui/dialogs/formacerto/releasepanel.h"
#include "platform/clock/clock.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;
using text::Currency;

namespace {

constexpr int kDateColumn = 0;
constexpr int kValueColumn = 1;
// A count of instalments the grid cannot be made of.
const QString kCountMessage = QStringLiteral("Preencha o N° de Parcelas corretamente.");

}  // namespace

RefinancingTab::RefinancingTab(TFormAcerto &form) : form_(form)
{
    EditFCodFunc = captionedField(this, QStringLiteral("Funcionário:"), 8, 10, 50);
    EditFCodFunc->setMaxLength(3);
    EditFNomeFunc = readOnlyEdit(this, QRect(180, 10, 200, 24));
    LabelFSenha = label(this, QStringLiteral("Senha:"), QRect(8, 44, 110, 20));
    EditFSenhaFunc = passwordField(this, QRect(120, 42, 100, 24));
    EditFValor = captionedField(this, QStringLiteral("Valor:"), 8, 74, 110, moneyEdit);
    EditFValor->setEnabled(false);
    EditFNParcelas = captionedField(this, QStringLiteral("Nº Parcelas:"), 8, 106, 50);
    EditFNParcelas->setMaxLength(3);
    EditFReajustePorc = captionedField(this, QStringLiteral("Reajuste % :"), 8, 138, 80, moneyEdit);
    EditFVlrReajuste = captionedField(this, QStringLiteral("Valor Reajust.:"), 8, 170, 110, moneyEdit);
    EditF1Venc = captionedField(this, QStringLiteral("1º Venc. em:"), 8, 202, 50);
    label(this, QStringLiteral("dias"), QRect(176, 204, 40, 20));

    label(this, QStringLiteral("PARCELAS"), QRect(420, 8, 120, 20));
    StringGridFinanciar = new StringGrid(2, {120, 110}, QRect(420, 30, 250, 200), this);
    StringGridFinanciar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MKDTFina = dateField(this, QRect(420, 236, 110, 24));
    EDValor = moneyEdit(this, QRect(540, 236, 110, 24));
    label(this, QStringLiteral("Valor Total"), QRect(420, 270, 110, 20));
    LBTotal_Financ = label(this, QString(), QRect(540, 270, 110, 20));
    label(this, QStringLiteral("Valor Parcelas"), QRect(420, 294, 110, 20));
    LabelValorParcelas = label(this, QString(), QRect(540, 294, 110, 20));
    Label46 = label(this, QStringLiteral("Valor Diferença"), QRect(420, 318, 110, 20));
    LBDifFinanc = label(this, QString(), QRect(540, 318, 110, 20));

    connect(StringGridFinanciar->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { StringGridFinanciarSelectCell(current.row()); });
}

// --- Dispatch ---------------------------------------------------------------------------

bool RefinancingTab::keyPressed(QObject *watched, QKeyEvent *event)
{
    if (watched == EditFCodFunc)
        return TFormAcerto::employeeCodeKey(event, EditFCodFunc, [this] { employeeCodeEntered(); });
    if (watched == EditFValor) return shared::ui::typesDecimalComma(event, EditFValor);
    if (watched == EditFNParcelas) {
        if (isEnter(event)) EditFNParcelasKey();
        return isEnter(event) || shared::ui::refusesAmountKey(event, {.comma = false});
    }
    if (watched == EditFReajustePorc) {
        if (isEnter(event)) EditFReajustePorcKey();
        return isEnter(event) || shared::ui::refusesAmountKey(event, {.minus = true});
    }
    if (watched == EditFVlrReajuste) {
        if (isEnter(event)) EditFVlrReajusteKey();
        return isEnter(event) || shared::ui::refusesAmountKey(event);
    }
    if (watched == EditF1Venc) {
        if (isEnter(event)) EditF1VencKey();
        return isEnter(event) || shared::ui::refusesAmountKey(event);
    }
    if (watched == EDValor) {
        if (isEnter(event)) EDValorKey();
        return isEnter(event) || shared::ui::typesDecimalComma(event, EDValor);
    }
    if (!isEnter(event)) return false;
    if (watched == EditFSenhaFunc) {
        EditFNParcelas->setFocus();
    } else if (watched == StringGridFinanciar) {
        StringGridFinanciarSelectCell(StringGridFinanciar->currentRow());
        MKDTFina->setFocus();
    } else if (watched == MKDTFina) {
        const int current = StringGridFinanciar->currentRow();
        if (current >= 1) StringGridFinanciar->cells().setCell(kDateColumn, current, MKDTFina->displayText());
        EDValor->setFocus();
    } else {
        return false;
    }
    return true;
}

void RefinancingTab::left(QObject *watched)
{
    if (watched == EditFSenhaFunc) EditFSenhaFuncExit();
    else if (watched == EditFVlrReajuste) EditFVlrReajusteExit();
}

// --- Employee ---------------------------------------------------------------------------

void RefinancingTab::employeeCodeEntered()
{
    if (!form_.requireEmployeeCode(EditFCodFunc, EditFNomeFunc)) return;
    form_.BuscaFuncionario(QStringLiteral("F"), EditFCodFunc->text());
}

void RefinancingTab::EditFSenhaFuncExit()
{
    if (EditFSenhaFunc->text().isEmpty()) {
        if (form_.requireEmployeeCode(EditFCodFunc, EditFNomeFunc))
            TFormAcerto::showNotice(QStringLiteral("Preencha a senha do funcionário antes de prosseguir."));
        QCoreApplication::processEvents();
        form_.moveFocus(EditFCodFunc);
        return;
    }
    if (EditFSenhaFunc->text().trimmed() != form_.SENHA_FUNC) {
        TFormAcerto::showNotice(QStringLiteral("Senha inválida."), true);
        QCoreApplication::processEvents();
        form_.moveFocus(EditFSenhaFunc);
    }
}

// --- Instalments, readjustment and first due date -----------------------------------------

void RefinancingTab::refuseCount()
{
    TFormAcerto::showNotice(kCountMessage);
    EditFNParcelas->setFocus();
    EditFNParcelas->selectAll();
}

bool RefinancingTab::instalmentsBeyondTheMost()
{
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    if (!parcelas || *parcelas <= shared::kMaxParts) return false;
    refuseCount();
    return true;
}

void RefinancingTab::EditFNParcelasKey()
{
    if (instalmentsBeyondTheMost()) return;
    EditFValor->setText(EditFValor->text().remove(u'.'));
    EditFVlrReajuste->setText(EditFValor->text());
    // A refinancing takes no payment split.
    vLinhasPagto = 3;
    EditFReajustePorc->setText(QStringLiteral("0"));
    EditF1Venc->setText(QStringLiteral("0"));
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    if (!parcelas || *parcelas <= 0) EditFNParcelas->setText(QStringLiteral("1"));
    EditFReajustePorc->setFocus();
}

void RefinancingTab::EditFReajustePorcKey()
{
    if (EditFReajustePorc->text().trimmed().isEmpty()) {
        EditFReajustePorc->setText(QStringLiteral("0"));
        EditFVlrReajuste->setText(EditFValor->text());
        EditFVlrReajuste->setFocus();
        return;
    }
    const std::optional<Currency> valor = text::tryParseNumber(EditFValor->text());
    const std::optional<Currency> porcent = text::tryParseNumber(EditFReajustePorc->text());
    if (!valor || !porcent) {
        form_.reportInvalidValues(notAnAmount(EditFReajustePorc->text()));
        return;
    }
    EditFVlrReajuste->setText(text::FormatFloat(QStringLiteral("##,##0.00"), Reajuste(*valor, *porcent)));
    EditFVlrReajuste->setFocus();
}

void RefinancingTab::EditFVlrReajusteKey()
{
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (!reajustado) {
        form_.dm().GravarErros(notAnAmount(EditFVlrReajuste->text()));
        TFormAcerto::showNotice(QStringLiteral("Valor inválido."));
        EditFVlrReajuste->clear();
        EditFVlrReajuste->setFocus();
        return;
    }
    EditFVlrReajuste->setText(text::FormatFloat(shared::kParcelaMask, *reajustado));
    EditF1Venc->setFocus();
}

void RefinancingTab::EditFVlrReajusteExit()
{
    QPushButton *confirmar = form_.PanelBotoes->BitBtnConfirmar;
    confirmar->setEnabled(false);
    if (EditFVlrReajuste->text().trimmed().isEmpty()) {
        form_.moveFocus(EditFVlrReajuste);
        return;
    }
    const std::optional<Currency> valor = text::tryParseNumber(EditFValor->text());
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (!valor || !reajustado) {
        form_.reportInvalidValues(notAnAmount(EditFVlrReajuste->text()));
        return;
    }
    if (*valor > *reajustado) {
        TFormAcerto::showNotice(QStringLiteral("Valor reajustado menor que o valor devido."));
        form_.PanelSenha->open(false);
        return;
    }
    confirmar->setEnabled(true);
}

void RefinancingTab::EditF1VencKey()
{
    if (EditF1Venc->text().trimmed().isEmpty()) EditF1Venc->setText(QStringLiteral("0"));
    EDValor->setFocus();
    GeraParcelas();
}

// --- The instalment grid -------------------------------------------------------------------

void RefinancingTab::GeraParcelas()
{
    const std::optional<Currency> total = text::tryParseNumber(EditFVlrReajuste->text());
    if (!total) {
        form_.dm().GravarErros(notAnAmount(EditFVlrReajuste->text()));
        TFormAcerto::showNotice(QStringLiteral("Valor reajustado inválido."));
        EditFVlrReajuste->clear();
        EditFVlrReajuste->setFocus();
        return;
    }
    if (instalmentsBeyondTheMost()) return;
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    if (!parcelas || *parcelas < 1) {
        form_.dm().GravarErros(QStringLiteral("'%1' is not a valid integer value").arg(EditFNParcelas->text()));
        TFormAcerto::showNotice(kCountMessage);
        return;
    }
    // More instalments than the total has cents: some would be below a cent.
    if (!shared::splitsInto(*total, *parcelas)) {
        refuseCount();
        return;
    }
    const std::optional<int> dias = text::tryStrToInt(EditF1Venc->text());
    if (!dias) {
        registrarFalhaNaoTratada(
            text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(EditF1Venc->text())));
        return;
    }
    const std::vector<ParcelaGrade> rows = acerto::GeraParcelas(*total, *parcelas, *dias, wallclock::today());
    shared::TextGrid &grid = StringGridFinanciar->cells();
    grid.clearCells();
    grid.setRowCount(*parcelas + 1);
    grid.setCell(kDateColumn, 0, QStringLiteral("   Data"));
    grid.setCell(kValueColumn, 0, QStringLiteral("   Valor"));
    fitColumnsToTitleRow(StringGridFinanciar);
    for (int row = 1; row <= *parcelas; ++row) {
        grid.setCell(kDateColumn, row, rows[static_cast<std::size_t>(row - 1)].vencimento);
        grid.setCell(kValueColumn, row, rows[static_cast<std::size_t>(row - 1)].valor);
    }
    LBTotal_Financ->setText(EditFVlrReajuste->text());
    showDifference();
    StringGridFinanciar->setCurrentCell(1, 0);
    StringGridFinanciarSelectCell(1);
    MKDTFina->setFocus();
}

std::vector<ParcelaGrade> RefinancingTab::instalments() const
{
    const shared::TextGrid &grid = StringGridFinanciar->cells();
    std::vector<ParcelaGrade> rows;
    for (int row = 1; row < grid.rowCount(); ++row)
        rows.push_back({grid.cell(kDateColumn, row), grid.cell(kValueColumn, row)});
    return rows;
}

void RefinancingTab::StringGridFinanciarSelectCell(int row)
{
    const shared::TextGrid &grid = StringGridFinanciar->cells();
    if (row < 1 || row >= grid.rowCount()) return;
    MKDTFina->setText(grid.cell(kDateColumn, row));
    EDValor->setText(grid.cell(kValueColumn, row));
}

void RefinancingTab::EDValorKey()
{
    const int current = StringGridFinanciar->currentRow();
    const std::optional<Currency> valor = text::tryParseNumber(EDValor->text());
    if (current < 1) return;
    if (!valor) {
        registrarFalhaNaoTratada(text::ConversionError(notAnAmount(EDValor->text())));
        return;
    }
    shared::TextGrid &grid = StringGridFinanciar->cells();
    grid.setCell(kValueColumn, current, text::FormatFloat(shared::kParcelaMask, *valor));
    if (current < grid.rowCount() - 1) {
        StringGridFinanciar->setCurrentCell(current + 1, 0);
        MKDTFina->setFocus();
    }
    showDifference();
}

void RefinancingTab::showDifference()
{
    // The sum label shows what the rows really add up to.
    const std::optional<Currency> soma = somaParcelas(instalments());
    const std::optional<Currency> total = text::tryParseNumber(LBTotal_Financ->text());
    if (!soma || !total) {
        LabelValorParcelas->clear();
        LBDifFinanc->clear();
        return;
    }
    LabelValorParcelas->setText(text::FormatFloat(shared::kParcelaMask, *soma));
    LBDifFinanc->setText(text::FormatFloat(shared::kParcelaMask, *total - *soma));
    const QString colour = LBDifFinanc->text() != QLatin1String("0,00") ? QStringLiteral("color: red")
                                                                        : QStringLiteral("color: black");
    LBDifFinanc->setStyleSheet(colour);
    Label46->setStyleSheet(colour);
}

bool RefinancingTab::ValidarData()
{
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (parcelas && reajustado && acerto::ValidarData(instalments(), *parcelas, *reajustado)) return true;
    TFormAcerto::showNotice(QStringLiteral("Parcelas não conferem com o valor reajustado, VERIFIQUE!"));
    return false;
}

// --- Release ----------------------------------------------------------------------------

void RefinancingTab::releaseReadjustment()
{
    form_.moveFocus(EditF1Venc);
    if (const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text()))
        EditFVlrReajuste->setText(text::FormatFloat(QStringLiteral("###,##0.00"), *reajustado));
    form_.LIBEROU = true;
}

void RefinancingTab::dropReadjustment()
{
    form_.vDescLiberado.clear();
    EditFVlrReajuste->setText(EditFValor->text());
    form_.LIBEROU = false;
    form_.moveFocus(EditFVlrReajuste);
}

// --- The tab as a whole -----------------------------------------------------------------

void RefinancingTab::clear()
{
    for (QLineEdit *field : findChildren<QLineEdit *>()) field->clear();
    StringGridFinanciar->cells().clearCells();
    StringGridFinanciar->cells().setRowCount(2);
    for (QLabel *total : {LBTotal_Financ, LabelValorParcelas, LBDifFinanc}) total->clear();
}

void RefinancingTab::readInto(Settlement &s) const
{
    s.codFunc = EditFCodFunc->text();
    s.nomeFunc = EditFNomeFunc->text();
    s.senhaEmBranco = !EditFSenhaFunc->isHidden() && EditFSenhaFunc->text().isEmpty();
    s.totalNotas = amountOf(EditFValor);
    s.nParcelas = EditFNParcelas->text();
    s.reajustePorc = amountOf(EditFReajustePorc);
    s.vlrReajuste = text::tryParseNumber(EditFVlrReajuste->text());
    s.primeiroVenc = EditF1Venc->text();
    for (const ParcelaGrade &row : instalments()) {
        s.parcelas.push_back({text::tryStrToDate(row.vencimento).value_or(QDate()), row.vencimento,
                              text::tryParseNumber(row.valor).value_or(Currency()), row.valor});
    }
}

}  // namespace acerto
