#include "dav/ui/dialogs/imprimir.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/printing/davloader.h"
#include "dav/core/printing/layout.h"
#include "dav/core/printing/layoutchoice.h"
#include "dav/core/printing/printstate.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>

#include <stdexcept>

namespace dav {

using namespace shared::ui;

namespace {

constexpr int kFormWidth = 310;
constexpr int kFormHeight = 339;

QLabel *captionLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    QLabel *created = label(parent, text, geometry);
    setFontOf(created, 8, true);
    created->setStyleSheet(QStringLiteral("color: navy;"));
    return created;
}

// However a print ends, nothing may read it as one still under way.
struct PrintStateClearedAtEnd {
    ~PrintStateClearedAtEnd() { clearPrintState(); }
};

}  // namespace

ModalDialog printDialog(TDM_NEW &dm, ReceiptPrinterAccess printer)
{
    return [&dm, printer = std::move(printer)](QWidget *parent) {
        TFrImprimir dialog(dm, printer, parent);
        dialog.exec();
    };
}

TFrImprimir::TFrImprimir(TDM_NEW &dm, ReceiptPrinterAccess printer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dm_(dm),
      printer_(std::move(printer)),
      impMemoLines_{QStringLiteral("Memo1")}
{
    setObjectName(QStringLiteral("FrImprimir"));
    setWindowTitle(QStringLiteral("DAV "));
    setFixedSize(kFormWidth, kFormHeight);
    setPrintDialogDesign(RDprint1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, kFormWidth, kFormHeight);

    TabSheet1 = new QWidget;
    captionLabel(TabSheet1, QStringLiteral("Núm. DAV:"), QRect(24, 30, 100, 18));
    EditNumeroDav = edit(TabSheet1, QRect(130, 26, 140, 24));
    captionLabel(TabSheet1, QStringLiteral("Núm. Cópias:"), QRect(24, 66, 100, 18));
    EditNCopias = edit(TabSheet1, QRect(130, 62, 60, 24));
    EditNCopias->setText(QStringLiteral("1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Imprimir Cabeçalho"), TabSheet1);
    CheckBox1->setGeometry(24, 100, 200, 22);
    BTImprimir = button(TabSheet1, QStringLiteral("Imprimir"), QRect(24, 240, 120, 34));
    Button2 = button(TabSheet1, QStringLiteral("Sair"), QRect(156, 240, 120, 34));

    TSImpMemo = new QWidget;
    ImpMemo = new QPlainTextEdit(TSImpMemo);
    ImpMemo->setGeometry(0, 0, kFormWidth - 6, kFormHeight - 30);
    ImpMemo->setPlainText(print::shownText(impMemoLines_));

    TSCupomVinc = new QWidget;
    RichEdit1 = new QTextEdit(TSCupomVinc);
    RichEdit1->setGeometry(0, 0, kFormWidth - 6, kFormHeight - 30);

    PageControl1->addTab(TabSheet1, QStringLiteral("Impressão"));
    PageControl1->addTab(TSImpMemo, QStringLiteral("ImpMemo"));
    PageControl1->addTab(TSCupomVinc, QStringLiteral("Parcelas"));

    EditNumeroDav->installEventFilter(this);
    EditNCopias->installEventFilter(this);
    connect(BTImprimir, &QPushButton::clicked, this, [this] { BTImprimirClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFrImprimir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

bool TFrImprimir::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == EditNumeroDav || watched == EditNCopias) && isEnter(event)) {
        EditNumeroDavKeyPress();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrImprimir::FormShow()
{
    if (dm_.Verificar_ConfTela(QStringLiteral("HABIL_COMANDA")) == kSim) vHabilComanda = kSim;
    BTImprimir->setEnabled(true);
    if (vNumeroDAV.isEmpty()) {
        const int highest = dm_.ULTIMAVENDA_MOV();
        if (highest > 0) vNumeroDAV = QString::number(highest);
    }
    EditNumeroDav->setText(vNumeroDAV);
    BTImprimir->setFocus();
}

void TFrImprimir::EditNumeroDavKeyPress()
{
    if (!BTImprimir->isEnabled()) throw std::runtime_error("Cannot focus a disabled or invisible window");
    BTImprimir->setFocus();
}

void TFrImprimir::BTImprimirClick()
{
    BTImprimir->setEnabled(false);
    vPosicao = QStringLiteral("IMP94");
    const QString numero = EditNumeroDav->text().trimmed();
    if (numero.isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Nº da DAV não foi informado, VERIFIQUE"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        BTImprimir->setEnabled(true);
        EditNumeroDav->setFocus();
        return;
    }
    const std::optional<LoadedDav> dav = loadDav(dm_, text::StrToInt(numero));
    if (!dav) {
        dialogs::showMessage(QStringLiteral("DAV não encontrado,VERIFIQUE"));
        BTImprimir->setEnabled(true);
        return;
    }
    if (Imprimir(*dav)) accept();
}

bool TFrImprimir::Imprimir(const LoadedDav &dav)
{
    const PrintStateClearedAtEnd clearedAtEnd;
    vPosicao = QStringLiteral("IMP219");
    const int copies = text::StrToInt(EditNCopias->text());
    const DavCompany &empresa = dav.empresa;
    if (isAuthenticatingBranch(empresa.tipoCupom, dav.mov.condPgtp)) {
        vPosicao = QStringLiteral("IMP303");
        vImpMemo = thermalModeOf(empresa.printer);
    }
    const LayoutChoice choice = chooseLayouts(
        {empresa.tipoCupom, dav.mov.condPgtp, empresa.imprimirCupomParcelas, dav.mov.qtdePgto, vImpMemo, copies});

    LayoutOutput output{RDprint1, impMemoLines_, richEditLines_};
    LayoutContext context{dav, output, copies, CheckBox1->isChecked(), dm_, printer_};
    bool closedByLayout = false;
    for (const PrintLayout layout : choice.layouts) {
        closedByLayout = runLayout(layout, context) || closedByLayout;
        ImpMemo->setPlainText(print::shownText(impMemoLines_));
        RichEdit1->setPlainText(print::shownText(richEditLines_));
    }
    return choice.closesDialog && closedByLayout;
}

void TFrImprimir::Button2Click()
{
    try {
        if (dm_.Verificar_ConfTela(QStringLiteral("ABRIR_GAVERA_GUI")) == kSim) {
            impMemoLines_ = {print::PosCommand::AbreGaveta};
            ImpMemo->setPlainText(print::shownText(impMemoLines_));
            printReceipt(storedReceiptPrinter(readCompanyPrinter(dm_)), impMemoLines_);
        }
    } catch (const std::exception &) {
        // The drawer is a courtesy of leaving: leaving never fails.
    }
    reject();
}

}  // namespace dav
