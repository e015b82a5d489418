#pragma once
// TFrImprimir ("DAV "): the print dialog of a saved DAV. It offers the DAV
// saved last (vNumeroDAV) or the highest DAV number; "Imprimir" loads the
// DAV once and runs the layouts that the company's coupon type and the
// DAV's operation choose (dav/core/printing/), at most once per showing;
// "Sair" may pulse the cash drawer on the way out.
//
// Openers (the save, the reprint key, the cashier menu) run it through the
// dialog factory once the program installed it there:
//     dialogFactories().FrImprimir = printDialog(*DM_NEW, printerAccessOf(*TSConfig));

#include "dav/core/devices/printeraccess.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "platform/print/poscommands.h"
#include "platform/print/textpage.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace dav {

class TDM_NEW;
struct LoadedDav;

class TFrImprimir : public QDialog {
    Q_OBJECT
public:
    TFrImprimir(TDM_NEW &dm, ReceiptPrinterAccess printer, QWidget *parent = nullptr);

    // Enter in the number or copies field: the focus to "Imprimir". Throws
    // the focus failure of a disabled button, as every other unfocusable
    // control of the program does.
    void EditNumeroDavKeyPress();
    // "Imprimir": checks the number, loads the DAV and prints it. A number
    // or copies text that is no whole number, a database or printer failure
    // and a layout not built are thrown to the program's error handler.
    void BTImprimirClick();
    // "Sair": the drawer pulse when ABRIR_GAVERA_GUI is "SIM" (any failure
    // of it swallowed), then the dialog closes.
    void Button2Click();

    QTabWidget *PageControl1;
    QWidget *TabSheet1;    // "Impressão"
    QWidget *TSImpMemo;    // "ImpMemo"
    QWidget *TSCupomVinc;  // "Parcelas"
    QLineEdit *EditNumeroDav;
    QLineEdit *EditNCopias;
    QPushButton *BTImprimir;
    QPushButton *Button2;  // "Sair"
    QCheckBox *CheckBox1;  // "Imprimir Cabeçalho"
    QPlainTextEdit *ImpMemo;
    QTextEdit *RichEdit1;

    print::TextPage RDprint1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Runs the layouts of the loaded DAV; true when the print closes the dialog.
    bool Imprimir(const LoadedDav &dav);

    TDM_NEW &dm_;
    ReceiptPrinterAccess printer_;
    print::PosLines impMemoLines_;
    print::PosLines richEditLines_;
};

// Creates the dialog over the parent, runs it modally and frees it.
ModalDialog printDialog(TDM_NEW &dm, ReceiptPrinterAccess printer);

}  // namespace dav
