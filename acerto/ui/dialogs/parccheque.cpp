#include "acerto/ui/dialogs/parccheque.h"

#include "acerto/core/program/errors.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/equalsplit.h"
#include "shared/core/texts.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using namespace shared::ui;
using text::Currency;

namespace {

constexpr int kNumberColumn = 0;
constexpr int kDateColumn = 1;
constexpr int kValueColumn = 2;
const QString kZero = QStringLiteral("0,00");

QString shown(Currency valor)
{
    return text::FormatFloat(shared::kParcelaMask, valor);
}

void paint(QLabel *rotulo, bool vermelho)
{
    rotulo->setStyleSheet(vermelho ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

}  // namespace

TFrParcCheque::TFrParcCheque(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrParcCheque"));
    setWindowTitle(QStringLiteral("Parcela de Cheque"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(635, 511);
    keepOnScreen(this, Centre::OnScreen);
    // Enter in a field moves on through the field's own handler.
    enterPressesNoDefaultButton(*this);

    LabelCheque = label(this, QStringLiteral("CHEQUE"), QRect(260, 8, 120, 28));
    setFontOf(LabelCheque, 14, true);
    LabelCheque->setStyleSheet(QStringLiteral("color: blue"));
    label(this, QStringLiteral("Quantidade Cheque:"), QPoint(16, 50));
    EDQtdeCheque = edit(this, QRect(150, 46, 60, 24));
    EDQtdeCheque->setMaxLength(3);

    StringGridCheque = new StringGrid(2, {91, 113, 92}, QRect(16, 84, 320, 300), this);
    StringGridCheque->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridCheque->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridCheque->setSelectionMode(QAbstractItemView::SingleSelection);

    label(this, QStringLiteral("N. Cheque:"), QPoint(360, 90));
    EDNCheque = edit(this, QRect(450, 86, 160, 24));
    label(this, QStringLiteral("Data:"), QPoint(360, 124));
    MKDTCheque = edit(this, QRect(450, 120, 110, 24));
    MKDTCheque->setInputMask(QStringLiteral("99/99/9999; "));
    label(this, QStringLiteral("Valor:"), QPoint(360, 158));
    EDVRCheque = moneyEdit(this, QRect(450, 154, 110, 24));

    label(this, QStringLiteral("Total do(s) Cheque(s):"), QPoint(16, 400));
    LBTotal_Cheque = label(this, kZero, QRect(180, 398, 100, 20));
    label(this, QStringLiteral("Total das Parcelas:"), QPoint(16, 426));
    LBRECCheque = label(this, kZero, QRect(180, 424, 100, 20));
    Label79 = label(this, QStringLiteral("Diferença:"), QPoint(16, 452));
    LBDif_Cheque = label(this, kZero, QRect(180, 450, 100, 20));

    BRRecCheque = button(this, QStringLiteral("Fechar"), QRect(400, 460, 100, 34));
    Button6 = button(this, QStringLiteral("Cancelar"), QRect(510, 460, 100, 34));
    for (QPushButton *botao : {BRRecCheque, Button6}) botao->setAutoDefault(false);

    for (QWidget *control : {static_cast<QWidget *>(EDQtdeCheque), static_cast<QWidget *>(StringGridCheque),
                             static_cast<QWidget *>(EDNCheque), static_cast<QWidget *>(MKDTCheque),
                             static_cast<QWidget *>(EDVRCheque)})
        control->installEventFilter(this);
    connect(StringGridCheque->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { showRow(atual.row()); });
    connect(BRRecCheque, &QPushButton::clicked, this, &TFrParcCheque::BRRecChequeClick);
    connect(Button6, &QPushButton::clicked, this, &TFrParcCheque::Button6Click);
}

TFrParcCheque::~TFrParcCheque() = default;

void TFrParcCheque::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFrParcCheque::FormShow()
{
    shared::TextGrid &grade = StringGridCheque->cells();
    grade.setCell(kNumberColumn, 0, QStringLiteral("N.Cheque"));
    grade.setCell(kDateColumn, 0, QStringLiteral("DataVenc"));
    grade.setCell(kValueColumn, 0, QStringLiteral("Valor"));
    fitColumnsToTitleRow(StringGridCheque);
    LBTotal_Cheque->setText(shown(vValorCheque));
    LBRECCheque->setText(kZero);
    LBDif_Cheque->setText(kZero);
    paint(LBDif_Cheque, false);
    paint(Label79, false);
    EDQtdeCheque->setText(QStringLiteral("1"));
    EDQtdeCheque->setFocus();
}

bool TFrParcCheque::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EDQtdeCheque && event->type() == QEvent::FocusIn) {
        for (QLineEdit *campo : {EDNCheque, MKDTCheque, EDVRCheque}) campo->clear();
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const int atual = StringGridCheque->currentRow();
    shared::TextGrid &grade = StringGridCheque->cells();
    if (watched == EDVRCheque && typesDecimalComma(key, EDVRCheque)) return true;
    if (!isEnter(key)) return QDialog::eventFilter(watched, event);
    if (watched == EDQtdeCheque) {
        GeraParcelas_Cheque();
    } else if (watched == StringGridCheque) {
        showRow(atual);
        EDNCheque->setFocus();
    } else if (atual >= 1 && watched == EDNCheque) {
        grade.setCell(kNumberColumn, atual, EDNCheque->text());
        MKDTCheque->setFocus();
    } else if (atual >= 1 && watched == MKDTCheque) {
        grade.setCell(kDateColumn, atual, MKDTCheque->displayText());
        EDVRCheque->setFocus();
    } else if (atual >= 1 && watched == EDVRCheque) {
        EDVRChequeEnter();
    }
    return true;
}

void TFrParcCheque::GeraParcelas_Cheque()
{
    const std::optional<int> quantidade = text::tryStrToInt(EDQtdeCheque->text());
    if (!quantidade || !shared::splitsInto(vValorCheque, *quantidade)) {
        dialogs::messageBox(QStringLiteral("Quantidade inválida, VERIFIQUE!"), shared::kAviso,
                            dialogs::Icon::Warning);
        EDQtdeCheque->setFocus();
        return;
    }
    const std::vector<ParcelaGrade> parcelas =
        acerto::GeraParcelas_Cheque(vValorCheque, *quantidade, wallclock::today());
    shared::TextGrid &grade = StringGridCheque->cells();
    // Exactly the proposed rows: rows of an earlier proposal would become cheques.
    grade.setRowCount(*quantidade + 1);
    for (int row = 1; row <= *quantidade; ++row) {
        grade.setCell(kDateColumn, row, parcelas[static_cast<std::size_t>(row - 1)].vencimento);
        grade.setCell(kValueColumn, row, parcelas[static_cast<std::size_t>(row - 1)].valor);
    }
    StringGridCheque->setCurrentCell(1, 0);
    showRow(1);
    showSum();
    EDNCheque->setFocus();
}

void TFrParcCheque::showRow(int row)
{
    const shared::TextGrid &grade = StringGridCheque->cells();
    if (row < 1 || row >= grade.rowCount()) return;
    EDNCheque->setText(grade.cell(kNumberColumn, row));
    MKDTCheque->setText(grade.cell(kDateColumn, row));
    EDVRCheque->setText(grade.cell(kValueColumn, row));
}

void TFrParcCheque::EDVRChequeEnter()
{
    const std::optional<Currency> valor = text::tryParseNumber(EDVRCheque->text());
    if (!valor) {
        registrarFalhaNaoTratada(text::ConversionError(QStringLiteral("'%1' is not a valid floating point value")
                                                           .arg(EDVRCheque->text())));
        return;
    }
    shared::TextGrid &grade = StringGridCheque->cells();
    const int atual = StringGridCheque->currentRow();
    grade.setCell(kValueColumn, atual, shown(*valor));
    showSum();
    if (atual < grade.rowCount() - 1) {
        StringGridCheque->setCurrentCell(atual + 1, 0);
        EDNCheque->setFocus();
    } else {
        BRRecCheque->setFocus();
    }
    showDifference();
}

Currency TFrParcCheque::chequesSum() const
{
    const shared::TextGrid &grade = StringGridCheque->cells();
    Currency soma;
    for (int row = 1; row < grade.rowCount(); ++row) soma += text::parseNumberOrZero(grade.cell(kValueColumn, row));
    return soma;
}

void TFrParcCheque::showSum()
{
    try {
        LBRECCheque->setText(shown(chequesSum()));
    } catch (const text::ConversionError &e) {
        registrarFalhaNaoTratada(e);
    }
}

void TFrParcCheque::showDifference()
{
    const Currency soma = text::tryParseNumber(LBRECCheque->text()).value_or(Currency());
    LBDif_Cheque->setText(shown(vValorCheque - soma));
    const bool diferente = LBDif_Cheque->text() != kZero;
    paint(LBDif_Cheque, diferente);
    paint(Label79, diferente);
}

void TFrParcCheque::BRRecChequeClick()
{
    vChequeConfere = LBRECCheque->text() == shown(vValorCheque) ? QStringLiteral("S") : QStringLiteral("N");
    if (LBDif_Cheque->text() != kZero) {
        dialogs::messageDlg(QStringLiteral("Total de parcelas com diferênças, VERIFIQUE!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        return;
    }
    accept();
}

void TFrParcCheque::Button6Click()
{
    std::optional<Currency> soma;
    try {
        soma = chequesSum();
    } catch (const text::ConversionError &) {
        // An unreadable row cannot add up.
    }
    if (soma != vValorCheque) {
        vChequeConfere = QStringLiteral("N");
        dialogs::messageBox(QStringLiteral("Total de parcelas não confere, VERIFIQUE!"), QStringLiteral("Atenção"),
                            dialogs::Icon::Warning);
    } else {
        vChequeConfere = QStringLiteral("S");
    }
    reject();
}

void TFrParcCheque::clearRows()
{
    shared::TextGrid &grade = StringGridCheque->cells();
    grade.clearCells(1);
    grade.setRowCount(2);
}

std::vector<ChequeAcerto> TFrParcCheque::cheques() const
{
    const shared::TextGrid &grade = StringGridCheque->cells();
    std::vector<ChequeAcerto> lista;
    for (int row = 1; row < grade.rowCount(); ++row) {
        lista.push_back({grade.cell(kNumberColumn, row), text::tryStrToDate(grade.cell(kDateColumn, row)),
                         text::tryParseNumber(grade.cell(kValueColumn, row))});
    }
    return lista;
}

}  // namespace acerto
