#pragma once
// The print layouts of a saved DAV and the one interface they share. The
// print dialog loads the DAV once (davloader.h), chooses the layouts
// (layoutchoice.h), runs each through runLayout() and, when the print ends
// however it ends, clears the shared print state (printstate.h).
//
// Every layout lives in a file of its own under this folder and plugs
// itself in with a registration at namespace scope; nothing else is edited:
//
//     namespace dav {
//     namespace {
//     bool cupomImp(LayoutContext &c)
//     {
//         ...                      // prints c.dav through c.output.RDprint1
//         return true;             // this layout closes the print dialog
//     }
//     const LayoutRegistration registration(PrintLayout::CupomIMP, cupomImp);
//     }  // namespace
//     }  // namespace dav
//
// A layout without a registration is one not built yet: running it throws
// LayoutNotBuilt, which reaches the program's error handler like any other
// failure of the dialog.

#include "dav/core/devices/printeraccess.h"
#include "dav/core/printing/davloader.h"
#include "dav/core/program/registry.h"
#include "platform/print/poscommands.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// The layouts, under their routine names.
enum class PrintLayout {
    DAV1,                          // full-page DAV
    CupomIMP,                      // narrow coupon
    CUPOM_Simplificado,            // simplified coupon
    CUPOM_SimplificadoOrcamento,   // simplified coupon of an estimate
    RelCupom,                      // half-sheet coupon
    Cupom_Autenticado,             // authenticated coupon of a cash sale
    Cupom_autentic,                // authenticated coupon of the other operations
    CupomPARCELAS,                 // instalment coupon (page)
    Cupom_autentic_MEMO,           // thermal DAV receipt
    CupomParcelas_MEMO,            // thermal instalment coupon
    Cupom_autentic_MEMO_Parcelas,  // thermal debit receipt
    ImprimirComanda_MEMO,          // order ticket
};
// "DAV1", "CupomIMP", ...
QString layoutName(PrintLayout layout);

// Where a layout writes. The dialog owns all three while it is shown.
struct LayoutOutput {
    // The page report of the page layouts (RDprint1). It starts each showing
    // of the dialog with the design values of setPrintDialogDesign(); a layout
    // sets the job parameters it needs, opens its job (Abrir) and ends it
    // (Fechar). What it leaves alone keeps the value it had: the design value,
    // or what an earlier layout of the same print set.
    print::TextPage &RDprint1;
    // The receipt printer's lines (ImpMemo, the dialog's tab "ImpMemo"): a
    // thermal layout composes its lines here, replacing what was there, and
    // prints them itself (printReceipt, devicesettings.h). The dialog shows
    // the lines after each layout (print::shownText).
    print::PosLines &ImpMemo;
    // The debit receipt's lines (RichEdit1, the tab "Parcelas"), likewise.
    print::PosLines &RichEdit1;
};

// What every layout is given.
struct LayoutContext {
    // The DAV as the dialog loaded it; further look-ups go through `dm`,
    // every value bound as a parameter.
    const LoadedDav &dav;
    LayoutOutput &output;
    // The number typed into "Núm. Cópias:" (EditNCopias). DAV1 prints that
    // many copies; the thermal receipt is run once per copy by the choice
    // and prints one each time; every other layout prints one copy.
    int copies = 1;
    // CheckBox1 "Imprimir Cabeçalho", read by the authenticated coupon.
    bool imprimirCabecalho = false;
    TDM_NEW &dm;
    // The main window's receipt printer: the model selected on its "Config"
    // tab and the paper cut with the drawer. receiptPrinter(dav.empresa.printer,
    // printer.selectedModel()) gives model and port of a receipt.
    const ReceiptPrinterAccess &printer;
};
// Today and now come from the program's clock (wallclock, platform/clock);
// the print state the layouts share is vItemImpressao and printState
// (dav/core/program/printing.h); the position marker is vPosicao.

// A layout: prints the DAV and answers whether it closes the print dialog
// (true) or leaves it open (false). The dialog closes after the whole print
// when a layout answered true and the choice has the print close it. A
// failure is thrown; the dialog then stays open and the error reaches the
// program's error handler.
using LayoutRoutine = std::function<bool(LayoutContext &)>;
using LayoutRegistry = RoutineRegistry<PrintLayout, LayoutRoutine>;
using LayoutRegistration = LayoutRegistry::Registration;

// A layout that has no registration.
class LayoutNotBuilt : public std::runtime_error {
public:
    explicit LayoutNotBuilt(PrintLayout layout);
};

// Runs the layout's routine; throws LayoutNotBuilt when it has none.
bool runLayout(PrintLayout layout, LayoutContext &context);

// The page report's values as the print dialog is designed (printer Epson
// on "LPT1", 150 columns, 1 line per page, 6 lines per inch, 1 copy, 10
// cpi, portrait, Courier New, reduced to fit, accents transliterated,
// printed without the spooler and without preview, progress shown, margins
// of 10, captions "Rdprint Setup" and "Gerado por RDprint").
void setPrintDialogDesign(print::TextPage &page);

}  // namespace dav
