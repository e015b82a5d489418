#pragma once
// The cash reports the cashier menu prints, and the one interface they
// share. The menu chooses the report (cashmenu.h) and runs it through
// runCashReport(); every report lives in a file of its own under this folder
// and plugs itself in with a registration at namespace scope:
//
//     namespace dav {
//     namespace {
//     CashReportEnd impressaoCaixa(const CashReportRequest &r, CashReportOutput &out, CashReportServices &s)
//     {
//         ...                                  // sums the day, prints on out.RDprint1
//         return {!r.soVisualizar, false};     // closes the menu unless only viewed
//     }
//     const CashReportRegistration registration(CashReport::Impressao_Caixa, impressaoCaixa);
//     }  // namespace
//     }  // namespace dav
//
// A report without a registration is one not built yet: running it throws
// CashReportNotBuilt before anything is printed or written.

#include "dav/core/devices/printeraccess.h"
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

// The reports, under their routine names.
enum class CashReport {
    Impressao_Caixa,                // text page of one operator's day
    Impressao_Caixa_MEMO,           // thermal receipt by payment method
    Impressao_Caixa_MEMO_CondPGTO,  // thermal receipt by payment condition
    BTSaldoGeralClick,              // "Saldo Geral": text page of every operator's day
};
// "Impressao_Caixa", ...
QString cashReportName(CashReport report);

struct CashReportRequest {
    // "X" summary, "XD" summary with the withdrawal lines, "Z" day closing;
    // empty for the general balance.
    QString tipo;
    // The menu's date field (MaskEdit1) as typed, "dd/mm/yyyy": the day the
    // report sums. Dates reach the statements as parameters.
    QString data;
    // "Só Visualizar" (CBVisualizar): view instead of print.
    bool soVisualizar = false;
};

// Where a report writes; the menu owns both while it is shown.
struct CashReportOutput {
    // The menu's page report (RDprint1). It keeps what a report set on it
    // for the rest of the menu's life (a preview once switched on stays on).
    print::TextPage &RDprint1;
    // The thermal receipt's lines (the menu's memo ImpMemo, tab "TabSheet1"),
    // replaced by the report and shown by the menu afterwards.
    print::PosLines &ImpMemo;
};

// What a report may use besides the process-wide values (vCodFunc,
// vNomeFunc, vCNPJEmpresa, vVisualizarImp, vModeloDAV, vPosicao) and the
// program's clock (wallclock, platform/clock).
struct CashReportServices {
    TDM_NEW &dm;
    // The main window's receipt printer: the model selected on its "Config"
    // tab and its paper cut with the drawer.
    const ReceiptPrinterAccess &printer;
    // The main window's status window: a text shows it, an empty one closes it.
    std::function<void(const QString &)> Status;
};

// What the menu does once the report returned.
struct CashReportEnd {
    bool closesMenu = true;  // the menu closes
    bool showsMemo = false;  // the memo tab is brought to the front (a receipt only viewed)
};

// A report: prints and answers how the menu goes on. A failure is thrown:
// the menu stays as it is, and a day closing stops before the register is
// marked closed.
using CashReportRoutine =
    std::function<CashReportEnd(const CashReportRequest &, CashReportOutput &, CashReportServices &)>;
using CashReportRegistry = RoutineRegistry<CashReport, CashReportRoutine>;
using CashReportRegistration = CashReportRegistry::Registration;

class CashReportNotBuilt : public std::runtime_error {
public:
    explicit CashReportNotBuilt(CashReport report);
};

// Runs the report's routine; throws CashReportNotBuilt when it has none.
CashReportEnd runCashReport(CashReport report, const CashReportRequest &request, CashReportOutput &output,
                            CashReportServices &services);

}  // namespace dav
