// Tab F of the settlement form (refinancing): the number of instalments, the
// readjustment, the first due date, the instalment grid and its check.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto_keys.h"
#include "platform/clock/clock.h"
#include "platform/text/conversionerror.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"
#include "shared/ui/warningbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using shared::ui::isEnter;
using shared::ui::refusesAmountKey;
using shared::ui::typesDecimalComma;
using shared::ui::warningBox;
using text::Currency;

namespace {

constexpr int kColData = 0;
constexpr int kColValor = 1;

QString naoNumero(const QString &texto)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(texto);
}

}  // namespace

bool TFormAcerto::teclaF(QObject *watched, QKeyEvent *event)
{
    if (watched == EditFValor) return typesDecimalComma(event, EditFValor);
    if (watched == EditFNParcelas) {
        if (isEnter(event)) EditFNParcelasTecla();
        return isEnter(event) || refusesAmountKey(event, {.comma = false});
    }
    if (watched == EditFReajustePorc) {
        if (isEnter(event)) EditFReajustePorcTecla();
        return isEnter(event) || refusesAmountKey(event, {.minus = true});
    }
    if (watched == EditFVlrReajuste) {
        if (isEnter(event)) EditFVlrReajusteTecla();
        return isEnter(event) || refusesAmountKey(event);
    }
    if (watched == EditF1Venc) {
        if (isEnter(event)) EditF1VencTecla();
        return isEnter(event) || refusesAmountKey(event);
    }
    if (watched == EDValor) {
        if (isEnter(event)) EDValorTecla();
        return isEnter(event) || typesDecimalComma(event, EDValor);
    }
    if (!isEnter(event)) return false;
    if (watched == StringGridFinanciar) {
        StringGridFinanciarSelectCell(StringGridFinanciar->currentRow());
        MKDTFina->setFocus();
    } else if (watched == MKDTFina) {
        const int atual = StringGridFinanciar->currentRow();
        if (atual >= 1) StringGridFinanciar->cells().setCell(kColData, atual, MKDTFina->displayText());
        EDValor->setFocus();
    } else {
        return false;
    }
    return true;
}

void TFormAcerto::EditFNParcelasTecla()
{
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

void TFormAcerto::EditFReajustePorcTecla()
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
        valoresInvalidos(naoNumero(EditFReajustePorc->text()));
        return;
    }
    EditFVlrReajuste->setText(text::FormatFloat(QStringLiteral("##,##0.00"), Reajuste(*valor, *porcent)));
    EditFVlrReajuste->setFocus();
}

void TFormAcerto::EditFVlrReajusteTecla()
{
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (!reajustado) {
        dm_.GravarErros(naoNumero(EditFVlrReajuste->text()));
        warningBox(QStringLiteral("Valor inválido."));
        EditFVlrReajuste->clear();
        EditFVlrReajuste->setFocus();
        return;
    }
    EditFVlrReajuste->setText(text::FormatFloat(shared::kParcelaMask, *reajustado));
    EditF1Venc->setFocus();
}

void TFormAcerto::EditFVlrReajusteExit()
{
    BitBtnConfirmar->setEnabled(false);
    if (EditFVlrReajuste->text().trimmed().isEmpty()) {
        focar(EditFVlrReajuste);
        return;
    }
    const std::optional<Currency> valor = text::tryParseNumber(EditFValor->text());
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (!valor || !reajustado) {
        valoresInvalidos(naoNumero(EditFVlrReajuste->text()));
        return;
    }
    if (*valor > *reajustado) {
        warningBox(QStringLiteral("Valor reajustado menor que o valor devido."));
        abrirLiberacao(false);
        return;
    }
    BitBtnConfirmar->setEnabled(true);
}

void TFormAcerto::EditF1VencTecla()
{
    if (EditF1Venc->text().trimmed().isEmpty()) EditF1Venc->setText(QStringLiteral("0"));
    EDValor->setFocus();
    GeraParcelas();
}

void TFormAcerto::GeraParcelas()
{
    const std::optional<Currency> total = text::tryParseNumber(EditFVlrReajuste->text());
    if (!total) {
        dm_.GravarErros(naoNumero(EditFVlrReajuste->text()));
        warningBox(QStringLiteral("Valor reajustado inválido."));
        EditFVlrReajuste->clear();
        EditFVlrReajuste->setFocus();
        return;
    }
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    if (!parcelas || *parcelas < 1) {
        dm_.GravarErros(QStringLiteral("'%1' is not a valid integer value").arg(EditFNParcelas->text()));
        warningBox(QStringLiteral("Preencha o N° de Parcelas corretamente."));
        return;
    }
    const std::optional<int> dias = text::tryStrToInt(EditF1Venc->text());
    if (!dias) {
        registrarFalhaNaoTratada(
            text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(EditF1Venc->text())));
        return;
    }
    const std::vector<ParcelaGrade> linhas = acerto::GeraParcelas(*total, *parcelas, *dias, wallclock::today());
    shared::TextGrid &grade = StringGridFinanciar->cells();
    grade.clearCells();
    grade.setRowCount(*parcelas + 1);
    grade.setCell(kColData, 0, QStringLiteral("   Data"));
    grade.setCell(kColValor, 0, QStringLiteral("   Valor"));
    for (int row = 1; row <= *parcelas; ++row) {
        grade.setCell(kColData, row, linhas[static_cast<std::size_t>(row - 1)].vencimento);
        grade.setCell(kColValor, row, linhas[static_cast<std::size_t>(row - 1)].valor);
    }
    LBTotal_Financ->setText(EditFVlrReajuste->text());
    mostrarDiferencaFinanc();
    StringGridFinanciar->setCurrentCell(1, 0);
    StringGridFinanciarSelectCell(1);
    MKDTFina->setFocus();
}

std::vector<ParcelaGrade> TFormAcerto::parcelasF() const
{
    const shared::TextGrid &grade = StringGridFinanciar->cells();
    std::vector<ParcelaGrade> parcelas;
    for (int row = 1; row < grade.rowCount(); ++row)
        parcelas.push_back({grade.cell(kColData, row), grade.cell(kColValor, row)});
    return parcelas;
}

void TFormAcerto::StringGridFinanciarSelectCell(int row)
{
    const shared::TextGrid &grade = StringGridFinanciar->cells();
    if (row < 1 || row >= grade.rowCount()) return;
    MKDTFina->setText(grade.cell(kColData, row));
    EDValor->setText(grade.cell(kColValor, row));
}

void TFormAcerto::EDValorTecla()
{
    const int atual = StringGridFinanciar->currentRow();
    const std::optional<Currency> valor = text::tryParseNumber(EDValor->text());
    if (atual < 1) return;
    if (!valor) {
        registrarFalhaNaoTratada(text::ConversionError(naoNumero(EDValor->text())));
        return;
    }
    shared::TextGrid &grade = StringGridFinanciar->cells();
    grade.setCell(kColValor, atual, text::FormatFloat(shared::kParcelaMask, *valor));
    if (atual < grade.rowCount() - 1) {
        StringGridFinanciar->setCurrentCell(atual + 1, 0);
        MKDTFina->setFocus();
    }
    mostrarDiferencaFinanc();
}

void TFormAcerto::mostrarDiferencaFinanc()
{
    // The sum label shows what the rows really add up to.
    const std::optional<Currency> soma = somaParcelas(parcelasF());
    const std::optional<Currency> total = text::tryParseNumber(LBTotal_Financ->text());
    if (!soma || !total) {
        LabelValorParcelas->clear();
        LBDifFinanc->clear();
        return;
    }
    LabelValorParcelas->setText(text::FormatFloat(shared::kParcelaMask, *soma));
    LBDifFinanc->setText(text::FormatFloat(shared::kParcelaMask, *total - *soma));
    const QString cor = LBDifFinanc->text() != QLatin1String("0,00") ? QStringLiteral("color: red")
                                                                     : QStringLiteral("color: black");
    LBDifFinanc->setStyleSheet(cor);
    Label46->setStyleSheet(cor);
}

bool TFormAcerto::ValidarData()
{
    const std::optional<int> parcelas = text::tryStrToInt(EditFNParcelas->text());
    const std::optional<Currency> reajustado = text::tryParseNumber(EditFVlrReajuste->text());
    if (parcelas && reajustado && acerto::ValidarData(parcelasF(), *parcelas, *reajustado)) return true;
    warningBox(QStringLiteral("Parcelas não conferem com o valor reajustado, VERIFIQUE!"));
    return false;
}

}  // namespace acerto
