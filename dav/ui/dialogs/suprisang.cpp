#include "dav/ui/dialogs/suprisang.h"

#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/cashdesk/suprisangreceipt.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kFormWidth = 494;
constexpr int kFormHeight = 386;
constexpr int kPageHeight = 240;
constexpr int kGridHeight = 170;
// The serial pick covers the register fields and buttons below the pages.
constexpr int kSerialPageHeight = 385;
constexpr int kSerialGridHeight = 327;
constexpr int kHistoryLength = 100;  // SUPRI_SANG.HISTORICO

}  // namespace

ReceiptPrinterAccess printerAccessOf(ConfigTab &tab)
{
    return {[&tab] { return tab.cbxModelo->currentIndex(); }, [&tab] { tab.Cortar_Papel(); }};
}

ModalDialog cashDialog(TDM_NEW &dm, ReceiptPrinterAccess printer)
{
    return [&dm, printer = std::move(printer)](QWidget *parent) {
        TFrSupri_Sang dialog(dm, printer, parent);
        dialog.exec();
    };
}

TFrSupri_Sang::TFrSupri_Sang(TDM_NEW &dm, ReceiptPrinterAccess printer, QWidget *parent)
    : QDialog(parent), dm_(dm), printer_(std::move(printer))
{
    setObjectName(QStringLiteral("FrSupri_Sang"));
    setWindowTitle(QStringLiteral("Controle"));
    setFixedSize(kFormWidth, kFormHeight);
    keepOnScreen(this, Centre::OnScreen);
    RDprint1.TamanhoQteColunas = 150;
    // Enter moves between the fields (their own handlers), so a movement is
    // recorded only from a focused OK.
    enterPressesNoDefaultButton(*this);

    buildFooter();
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, kFormWidth, kPageHeight);
    TSAbertura = buildAberturaPage();
    TSSuprimento = buildSuprimentoPage();
    TSSangria = buildSangriaPage();
    TSMemo = new QWidget;
    ImpMemo = new QPlainTextEdit(TSMemo);
    TSNserie = buildNseriePage();
    PageControl1->addTab(TSAbertura, QStringLiteral("Abertura"));
    PageControl1->addTab(TSSuprimento, QStringLiteral("Suprimento"));
    PageControl1->addTab(TSSangria, QStringLiteral("Sangria"));
    PageControl1->addTab(TSMemo, QString());
    PageControl1->addTab(TSNserie, QStringLiteral("Número Série"));
    // Drawn over the footer, so that the enlarged serial page hides it.
    PageControl1->raise();

    setTabOrder(EDSuprimento, EDValorSuprimento);
    setTabOrder(EDHistoricoSAngria, EDValorSangria);
}

QWidget *TFrSupri_Sang::buildAberturaPage()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("Valor suprimento abertura de Caixa"), QPoint(16, 24));
    EDValor = moneyEdit(page, QRect(16, 42, 150, 24));
    connect(EDValor, &QLineEdit::returnPressed, this, [this] { btOK->setFocus(); });
    return page;
}

QWidget *TFrSupri_Sang::buildSuprimentoPage()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("Histórico:"), QPoint(16, 16));
    EDSuprimento = upperCaseEdit(page, kHistoryLength, QRect(16, 34, 450, 24));
    label(page, QStringLiteral("Valor Suprimento"), QPoint(16, 72));
    EDValorSuprimento = moneyEdit(page, QRect(16, 90, 150, 24));
    connect(EDSuprimento, &QLineEdit::returnPressed, this, [this] { EDValorSuprimento->setFocus(); });
    connect(EDValorSuprimento, &QLineEdit::returnPressed, this, [this] { btOK->setFocus(); });
    return page;
}

QWidget *TFrSupri_Sang::buildSangriaPage()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("Histórico:"), QPoint(16, 16));
    EDHistoricoSAngria = upperCaseEdit(page, kHistoryLength, QRect(16, 34, 450, 24));
    label(page, QStringLiteral("Valor Sangria:"), QPoint(16, 72));
    EDValorSangria = moneyEdit(page, QRect(16, 90, 150, 24));
    connect(EDHistoricoSAngria, &QLineEdit::returnPressed, this, [this] { EDValorSangria->setFocus(); });
    connect(EDValorSangria, &QLineEdit::returnPressed, this, [this] { btOK->setFocus(); });
    return page;
}

QWidget *TFrSupri_Sang::buildNseriePage()
{
    auto *page = new QWidget;
    Edit1 = edit(page, QRect(8, 8, 220, 24));
    Adicionar = button(page, QStringLiteral("Utilizar"), QRect(236, 6, 90, 28));
    Button2 = button(page, QStringLiteral("Sair"), QRect(332, 6, 90, 28));
    DBGrid1 = new QTableWidget(0, 4, page);
    DBGrid1->setGeometry(8, 40, kFormWidth - 20, kGridHeight);
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Número de Série"), QStringLiteral("Data Compra"),
         QStringLiteral("NF Compra")});
    DBGrid1->verticalHeader()->hide();
    fitColumnsToTitles(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->installEventFilter(this);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Adicionar, &QPushButton::clicked, this, [this] { AdicionarClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [](int row) { QNserie.setCurrentIndex(row); });
    return page;
}

void TFrSupri_Sang::buildFooter()
{
    lbCaixa = label(this, QStringLiteral("Caixa"), QPoint(8, 248));
    EDCodCaixa = readOnlyEdit(this, QRect(8, 266, 60, 24));
    label(this, QStringLiteral("Data Abertura"), QPoint(80, 248));
    MaskData = readOnlyEdit(this, QRect(80, 266, 100, 24));
    MaskData->setInputMask(QStringLiteral("99/99/9999;_"));
    label(this, QStringLiteral("Hora Abertura"), QPoint(192, 248));
    MaskHora = readOnlyEdit(this, QRect(192, 266, 90, 24));
    MaskHora->setInputMask(QStringLiteral("99:99:99;_"));
    label(this, QStringLiteral("Cód. Funcionário"), QPoint(8, 298));
    EDCodFunc = readOnlyEdit(this, QRect(8, 316, 60, 24));
    EDNomeFunc = readOnlyEdit(this, QRect(80, 316, 300, 24));
    btOK = button(this, QStringLiteral("OK"), QRect(296, 348, 90, 30));
    btSAIR = button(this, QStringLiteral("Sair"), QRect(394, 348, 90, 30));
    connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btSAIR, &QPushButton::clicked, this, &TFrSupri_Sang::reject);
}

void TFrSupri_Sang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrSupri_Sang::FormShow()
{
    vPosicao = QStringLiteral("SupSang01");
    mode_ = cashModeOf(vTipoSupriSang);
    for (int index = 0; index < PageControl1->count(); ++index) PageControl1->setTabVisible(index, false);
    registerNumberRequired_ = registerNumberRequired(dm_);
    lbCaixa->setVisible(registerNumberRequired_);
    EDCodCaixa->setVisible(registerNumberRequired_);

    const QDateTime opened = wallclock::now();
    MaskData->setText(text::DateToStr(opened.date()));
    MaskHora->setText(text::TimeToStr(opened.time()));
    EDCodFunc->setText(vCodFunc);
    EDNomeFunc->setText(vNomeFunc);

    const CashDeskKeys keys = seedCashDeskKeys();
    EDCodCaixa->setText(keys.nCaixa);
    vVisualizarImp = keys.visualizarImp;

    if (!mode_) return;
    switch (*mode_) {
    case CashMode::Abertura:
        showOnly(TSAbertura);
        EDValor->setFocus();
        break;
    case CashMode::Suprimento:
        showOnly(TSSuprimento);
        EDValorSuprimento->setFocus();
        break;
    case CashMode::Sangria:
        showOnly(TSSangria);
        EDHistoricoSAngria->setFocus();
        break;
    case CashMode::NumeroSerie:
        PageControl1->resize(PageControl1->width(), kSerialPageHeight);
        DBGrid1->resize(DBGrid1->width(), kSerialGridHeight);
        showOnly(TSNserie);
        vPosicao = QStringLiteral("SupSang04");
        QNserie.open(dm_, vCodigoProduto);
        fillSerialGrid();
        DBGrid1->setFocus();
        break;
    }
}

void TFrSupri_Sang::showOnly(QWidget *page)
{
    const int index = PageControl1->indexOf(page);
    PageControl1->setTabVisible(index, true);
    PageControl1->setCurrentIndex(index);
}

bool TFrSupri_Sang::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && isEnter(event)) {
        AdicionarClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrSupri_Sang::reject()
{
    if (mode_ == CashMode::NumeroSerie) vNumSerie.clear();
    QDialog::reject();
}

QLineEdit *TFrSupri_Sang::amountField() const
{
    switch (mode_.value_or(CashMode::Abertura)) {
    case CashMode::Suprimento: return EDValorSuprimento;
    case CashMode::Sangria: return EDValorSangria;
    default: return EDValor;
    }
}

void TFrSupri_Sang::btOKClick()
{
    if (!mode_ || *mode_ == CashMode::NumeroSerie) return;
    if (!registerConfigured()) return;
    const std::optional<text::Currency> amount = checkedAmount();
    if (!amount) return;
    if (*mode_ == CashMode::Sangria && !confirmWithdrawal(*amount)) return;
    if (!record(*amount)) return;
    amount_ = *amount;
    printReceiptQuietly();
    accept();
}

bool TFrSupri_Sang::registerConfigured()
{
    if (!registerNumberMissing(registerNumberRequired_, EDCodCaixa->text())) return true;
    dialogs::showMessage(QStringLiteral("Número do Caixa não configurado, entre em contato com seu suporte."));
    return false;
}

std::optional<text::Currency> TFrSupri_Sang::checkedAmount()
{
    QLineEdit *field = amountField();
    if (field->text().isEmpty()) field->setText(QStringLiteral("0"));
    const std::optional<text::Currency> amount = cashAmount(*mode_, field->text());
    if (!amount) {
        dialogs::showMessage(QStringLiteral("Valor inválido,VERIFIQUE!"));
        field->setFocus();
    }
    return amount;
}

bool TFrSupri_Sang::record(text::Currency amount)
{
    try {
        vPosicao = QStringLiteral("SupSang02");
        const CashDeskKeys keys = seedCashDeskKeys();
        if (*mode_ == CashMode::Abertura) EDValor->setText(text::FormatFloat(QStringLiteral("###0.00"), amount));
        QString historico = kHistoricoAbertura;
        if (*mode_ == CashMode::Suprimento) historico = EDSuprimento->text();
        if (*mode_ == CashMode::Sangria) historico = EDHistoricoSAngria->text();
        recordCashMovement(dm_, *mode_,
                           {text::StrToDate(MaskData->text()), text::StrToTime(MaskHora->text()),
                            text::StrToInt(vCodFunc), text::StrToInt(keys.nCaixa), movementKind(*mode_), amount,
                            historico},
                           wallclock::now());
        return true;
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("Erro ao gravar o movimento do caixa, VERIFIQUE!"), e);
        return false;
    }
}

void TFrSupri_Sang::reportFailure(const QString &what, const std::exception &e)
{
    const QString reason = errorMessage(e);
    dm_.LogError(what, reason);
    dialogs::messageBox(what + QLatin1Char('\n') + reason, kAviso, dialogs::Icon::Error);
}

// The movement is recorded; a receipt that cannot be printed must not undo
// or repeat it, so its failure is only logged.
void TFrSupri_Sang::printReceiptQuietly()
{
    try {
        vPosicao = QStringLiteral("SupSang03");
        if (vImpMemo == QLatin1String("S"))
            ImprimirComprovante_MEMO();
        else
            ImprimirComprovante();
    } catch (const std::exception &e) {
        dm_.LogError(QStringLiteral("Comprovante do caixa"), errorMessage(e));
    }
}

CashReceipt TFrSupri_Sang::receipt()
{
    return {mode_.value_or(CashMode::Suprimento),
            wallclock::now(),
            readCompanyHeader(dm_),
            MaskData->text(),
            MaskHora->text(),
            EDCodCaixa->text(),
            EDCodFunc->text(),
            EDNomeFunc->text(),
            EDHistoricoSAngria->text(),
            amount_};
}

void TFrSupri_Sang::ImprimirComprovante()
{
    chooseReceiptPageLanguage(RDprint1, receiptPrinter(readCompanyPrinter(dm_), printer_.selectedModel()));
    printPageReceipt(RDprint1, receipt(), vVisualizarImp == QLatin1String("S"));
    printer_.cortarPapel();
}

void TFrSupri_Sang::ImprimirComprovante_MEMO()
{
    const print::PosLines lines = thermalReceiptLines(receipt());
    ImpMemo->setPlainText(print::shownText(lines));
    printReceipt(receiptPrinter(readCompanyPrinter(dm_), printer_.selectedModel()), lines);
}

void TFrSupri_Sang::Edit1Change()
{
    vPosicao = QStringLiteral("SupSang04");
    QNserie.open(dm_, vCodigoProduto, Edit1->text());
    fillSerialGrid();
}

void TFrSupri_Sang::fillSerialGrid()
{
    const QSignalBlocker blocker(DBGrid1);
    const std::vector<SerialNumber> &rows = QNserie.rows();
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const SerialNumber &serial = rows[static_cast<std::size_t>(row)];
        const QStringList cells{serial.codProd, serial.nserie, text::DateToStr(serial.dtCompra), serial.nfCompra};
        for (int column = 0; column < cells.size(); ++column)
            DBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (QNserie.currentIndex() >= 0) DBGrid1->setCurrentCell(QNserie.currentIndex(), 0);
}

void TFrSupri_Sang::AdicionarClick()
{
    const SerialNumber *chosen = QNserie.current();
    vNumSerie = chosen ? chosen->nserie : QString();
    accept();
}

void TFrSupri_Sang::Button2Click()
{
    QNserie.close();
    reject();
}

}  // namespace dav
