// The four cash reports the cashier menu runs (cashreports.h), each
// registered under its routine name: the operator's summary of one day on a
// text page (Impressao_Caixa), as a thermal receipt by payment method
// (Impressao_Caixa_MEMO) or by payment condition
// (Impressao_Caixa_MEMO_CondPGTO), and the general balance of all
// operators (BTSaldoGeralClick). They write nothing to the database; a
// receipt printer failure is only recorded as an error row.
#include "dav/core/cashdesk/cashreportfigures.h"
#include "dav/core/cashdesk/cashreportlayouts.h"
#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/clock/clock.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"

namespace dav {

namespace {

const QString kSuprimento = QStringLiteral("SUPRIMENTO");
const QString kSangria = QStringLiteral("SANGRIA");

// The status window of a summary, closed however the report ends.
class GatheringStatus {
public:
    explicit GatheringStatus(CashReportServices &services) : status_(services.Status)
    {
        status_(QStringLiteral("Aguarde, buscando dados..."));
    }
    ~GatheringStatus() { status_({}); }
    GatheringStatus(const GatheringStatus &) = delete;
    GatheringStatus &operator=(const GatheringStatus &) = delete;

private:
    const std::function<void(const QString &)> &status_;
};

// The day summed: the menu's date field.
QDate movementDay(const CashReportRequest &request)
{
    return text::StrToDate(request.data);
}

// The heading of an operator's summary; NCAIXA and VISUALIZAR_IMP are
// seeded when empty, and the latter kept in vVisualizarImp.
ReportHeading summaryHeading(TDM_NEW &dm, const CashReportRequest &request)
{
    const CashDeskKeys keys = seedCashDeskKeys();
    vVisualizarImp = keys.visualizarImp;
    return {request.tipo, wallclock::now(), movementDay(request), keys.nCaixa, vCodFunc, vNomeFunc,
            readReportCompany(dm)};
}

ReportOperator loggedOperator()
{
    return {vCodFunc};
}

std::vector<CashMovementLine> listedIfDetailed(TDM_NEW &dm, const CashReportRequest &request, const QString &tipo)
{
    if (request.tipo != QLatin1String("XD")) return {};
    return cashMovementLines(dm, movementDay(request), loggedOperator(), tipo);
}

void openPage(print::TextPage &page, CashReportServices &services, bool preview, int rows)
{
    chooseReceiptPageLanguage(page, receiptPrinter(readCompanyPrinter(services.dm), services.printer.selectedModel()));
    page.UsaGerenciadorImpr = true;
    if (preview) page.OpcoesPreview.Preview = true;
    page.TamanhoQteLinhas = rows;
    page.TamanhoQteColunas = 40;
    page.FonteTamanhoPadrao = print::Pitch::S10cpp;
    page.Abrir();
}

// The page is lengthened to its last row once the rows are placed.
void closePage(print::TextPage &page, int length)
{
    page.TamanhoQteLinhas = length;
    page.Fechar();
}

CashReportEnd cutAfterPage(CashReportOutput &out, CashReportServices &services)
{
    out.RDprint1.TamanhoQteLinhas = 1;
    services.printer.cortarPapel();
    return {};
}

// A thermal report goes to the receipt printer unless it is only viewed;
// the menu keeps its lines either way.
CashReportEnd finishReceipt(const CashReportRequest &request, CashReportOutput &out, CashReportServices &services,
                            const print::PosLines &lines)
{
    out.ImpMemo = lines;
    if (!request.soVisualizar) {
        try {
            printReceipt(receiptPrinter(readCompanyPrinter(services.dm), services.printer.selectedModel()), lines);
        } catch (const std::exception &e) {
            services.dm.LogError(QStringLiteral("Relatório do caixa"), errorMessage(e));
        }
    }
    return {!request.soVisualizar, request.soVisualizar};
}

CashReportEnd impressaoCaixa(const CashReportRequest &request, CashReportOutput &out, CashReportServices &services)
{
    {
        GatheringStatus status(services);
        const ReportHeading heading = summaryHeading(services.dm, request);
        const bool preview = vVisualizarImp == QLatin1String("S") || request.soVisualizar;
        openPage(out.RDprint1, services, preview, preview ? 60 : 1);
        const CashFigures figures =
            cashFigures(services.dm, heading.movimento, OperatorColumn::CodFunc, loggedOperator());
        closePage(out.RDprint1, printSummaryPage(out.RDprint1, heading, figures,
                                                 listedIfDetailed(services.dm, request, kSangria)));
    }
    if (request.soVisualizar) return {false, false};
    return cutAfterPage(out, services);
}

CashReportEnd impressaoCaixaMemo(const CashReportRequest &request, CashReportOutput &out,
                                 CashReportServices &services)
{
    GatheringStatus status(services);
    TDM_NEW &dm = services.dm;
    const ReportHeading heading = summaryHeading(dm, request);
    const QDate &dia = heading.movimento;
    const OperatorColumn column = thermalOperatorColumn(dm);
    const ReportOperator who = loggedOperator();
    MethodReceipt receipt;
    receipt.figures = cashFigures(dm, dia, column, who);
    receipt.supplies = listedIfDetailed(dm, request, kSuprimento);
    receipt.withdrawals = listedIfDetailed(dm, request, kSangria);
    receipt.porCondicao = dm.VerParamConfTela(QStringLiteral("COND_PGTO_DAV")) == kSim;
    if (receipt.porCondicao) receipt.condicoes = conditionSums(dm, dia, vCodFunc);
    receipt.balcao = methodFigures(dm, dia, column, who, SaleScope::Balcao);
    receipt.entrega = methodFigures(dm, dia, column, who, SaleScope::Entrega);
    return finishReceipt(request, out, services, methodReceiptLines(heading, receipt));
}

CashReportEnd impressaoCaixaMemoCondPgto(const CashReportRequest &request, CashReportOutput &out,
                                         CashReportServices &services)
{
    GatheringStatus status(services);
    TDM_NEW &dm = services.dm;
    const ReportHeading heading = summaryHeading(dm, request);
    const QDate &dia = heading.movimento;
    ConditionReceipt receipt;
    receipt.totais = supplyTotals(dm, dia, loggedOperator());
    receipt.supplies = listedIfDetailed(dm, request, kSuprimento);
    receipt.withdrawals = listedIfDetailed(dm, request, kSangria);
    for (const PaymentCondition &condicao : paymentConditions(dm)) {
        const int id = condicao.id;
        receipt.rows.push_back({condicao, BuscarVenda_Condicao(dm, id, dia, vCodFunc, QStringLiteral("DAV")),
                                BuscarDevolucao_Condicao(dm, id, dia, vCodFunc, QStringLiteral("DAV")),
                                BuscarRECEBIMENTO_Condicao(dm, id, dia, vCodFunc, QStringLiteral("ACERTO")),
                                BuscarAcerto_Condicao(dm, id, dia, vCodFunc),
                                BuscarVenda_Condicao(dm, id, dia, vCodFunc, QStringLiteral("ENTREGA"))});
    }
    return finishReceipt(request, out, services, conditionReceiptLines(heading, receipt));
}

// Previewed by the vVisualizarImp the menu read when it opened; "Só
// Visualizar" is not its business.
CashReportEnd saldoGeral(const CashReportRequest &request, CashReportOutput &out, CashReportServices &services)
{
    const QDate dia = movementDay(request);
    const ReportCompany empresa = readReportCompany(services.dm);
    openPage(out.RDprint1, services, vVisualizarImp == QLatin1String("S"), 1);
    const ReportOperator everyone = ReportOperator::todos();
    const CashFigures figures = cashFigures(services.dm, dia, OperatorColumn::Todos, everyone);
    const std::vector<CashMovementLine> withdrawals = cashMovementLines(services.dm, dia, everyone, kSangria);
    closePage(out.RDprint1, printGeneralBalancePage(out.RDprint1, wallclock::now(), empresa, figures, withdrawals));
    return cutAfterPage(out, services);
}

const CashReportRegistration impressaoCaixaRegistration(CashReport::Impressao_Caixa, impressaoCaixa);
const CashReportRegistration impressaoCaixaMemoRegistration(CashReport::Impressao_Caixa_MEMO, impressaoCaixaMemo);
const CashReportRegistration impressaoCaixaMemoCondPgtoRegistration(CashReport::Impressao_Caixa_MEMO_CondPGTO,
                                                                      impressaoCaixaMemoCondPgto);
const CashReportRegistration saldoGeralRegistration(CashReport::BTSaldoGeralClick, saldoGeral);

}  // namespace

}  // namespace dav
