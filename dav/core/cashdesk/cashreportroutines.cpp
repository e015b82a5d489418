#include "dav/core/cashdesk/cashreportroutines.h"

#include "dav/core/cashdesk/cashreportfigures.h"
#include "dav/core/cashdesk/cashreportlayouts.h"
#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/clock/clock.h"
#include "platform/print/textpage.h"

namespace dav {

namespace {

const QString kSuprimento = QStringLiteral("SUPRIMENTO");
const QString kSangria = QStringLiteral("SANGRIA");

// The status window of a summary, closed however the report ends.
class GatheringStatus {
public:
    explicit GatheringStatus(TDM_NEW &dm) : dm_(dm) { dm_.Status(QStringLiteral("Aguarde, buscando dados...")); }
    ~GatheringStatus() { dm_.Status({}); }
    GatheringStatus(const GatheringStatus &) = delete;
    GatheringStatus &operator=(const GatheringStatus &) = delete;

private:
    TDM_NEW &dm_;
};

// The heading of an operator's summary; NCAIXA and VISUALIZAR_IMP are
// seeded when empty, and the latter kept in vVisualizarImp.
ReportHeading summaryHeading(TDM_NEW &dm, const CashReportRequest &request)
{
    const CashDeskKeys keys = seedCashDeskKeys();
    vVisualizarImp = keys.visualizarImp;
    return {request.Tipo, wallclock::now(), request.dia, keys.nCaixa, vCodFunc, vNomeFunc, readReportCompany(dm)};
}

ReportOperator loggedOperator()
{
    return {vCodFunc};
}

bool detailed(const CashReportRequest &request)
{
    return request.Tipo == QLatin1String("XD");
}

void openPage(print::TextPage &page, bool preview, int rows)
{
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

CashReportResult printedPage(const CashReportPrinting &printing)
{
    printing.RDprint1->TamanhoQteLinhas = 1;
    printing.Cortar_Papel();
    return {};
}

// A thermal report goes to the receipt printer unless it is only viewed;
// the menu keeps its lines either way.
CashReportResult finishReceipt(TDM_NEW &dm, const CashReportPrinting &printing, const CashReportRequest &request,
                               const QStringList &lines)
{
    if (!request.soVisualizar) {
        try {
            printReceipt(receiptPrinter(readCompanyPrinter(dm), printing.selectedModel()),
                         lines.join(QLatin1Char('\n')));
        } catch (const std::exception &e) {
            dm.LogError(QStringLiteral("Relatório do caixa"), errorMessage(e));
        }
    }
    return {lines, !request.soVisualizar, request.soVisualizar};
}

std::vector<CashMovementLine> listedIfDetailed(TDM_NEW &dm, const CashReportRequest &request, const QString &tipo)
{
    if (!detailed(request)) return {};
    return cashMovementLines(dm, request.dia, loggedOperator(), tipo);
}

}  // namespace

CashReportResult Impressao_Caixa(TDM_NEW &dm, const CashReportPrinting &printing, const CashReportRequest &request)
{
    print::TextPage &page = *printing.RDprint1;
    {
        GatheringStatus status(dm);
        const ReportHeading heading = summaryHeading(dm, request);
        const bool preview = vVisualizarImp == QLatin1String("S") || request.soVisualizar;
        openPage(page, preview, preview ? 60 : 1);
        const CashFigures figures = cashFigures(dm, request.dia, OperatorColumn::CodFunc, loggedOperator());
        const int length = printSummaryPage(page, heading, figures, listedIfDetailed(dm, request, kSangria));
        closePage(page, length);
    }
    if (request.soVisualizar) return {{}, false, false};
    return printedPage(printing);
}

CashReportResult Impressao_Caixa_MEMO(TDM_NEW &dm, const CashReportPrinting &printing,
                                      const CashReportRequest &request)
{
    GatheringStatus status(dm);
    const ReportHeading heading = summaryHeading(dm, request);
    const OperatorColumn column = thermalOperatorColumn(dm);
    const ReportOperator who = loggedOperator();
    MethodReceipt receipt;
    receipt.figures = cashFigures(dm, request.dia, column, who);
    receipt.supplies = listedIfDetailed(dm, request, kSuprimento);
    receipt.withdrawals = listedIfDetailed(dm, request, kSangria);
    receipt.porCondicao = dm.VerParamConfTela(QStringLiteral("COND_PGTO_DAV")) == kSim;
    if (receipt.porCondicao) receipt.condicoes = conditionSums(dm, request.dia, vCodFunc);
    receipt.balcao = methodFigures(dm, request.dia, column, who, SaleScope::Balcao);
    receipt.entrega = methodFigures(dm, request.dia, column, who, SaleScope::Entrega);
    return finishReceipt(dm, printing, request, methodReceiptLines(heading, receipt));
}

CashReportResult Impressao_Caixa_MEMO_CondPGTO(TDM_NEW &dm, const CashReportPrinting &printing,
                                               const CashReportRequest &request)
{
    GatheringStatus status(dm);
    const ReportHeading heading = summaryHeading(dm, request);
    ConditionReceipt receipt;
    receipt.totais = supplyTotals(dm, request.dia, loggedOperator());
    receipt.supplies = listedIfDetailed(dm, request, kSuprimento);
    receipt.withdrawals = listedIfDetailed(dm, request, kSangria);
    const QDate &dia = request.dia;
    for (const PaymentCondition &condicao : paymentConditions(dm)) {
        const int id = condicao.id;
        receipt.rows.push_back({condicao, BuscarVenda_Condicao(dm, id, dia, vCodFunc, QStringLiteral("DAV")),
                                BuscarDevolucao_Condicao(dm, id, dia, vCodFunc, QStringLiteral("DAV")),
                                BuscarRECEBIMENTO_Condicao(dm, id, dia, vCodFunc, QStringLiteral("ACERTO")),
                                BuscarAcerto_Condicao(dm, id, dia, vCodFunc),
                                BuscarVenda_Condicao(dm, id, dia, vCodFunc, QStringLiteral("ENTREGA"))});
    }
    return finishReceipt(dm, printing, request, conditionReceiptLines(heading, receipt));
}

CashReportResult BTSaldoGeralClick(TDM_NEW &dm, const CashReportPrinting &printing, const CashReportRequest &request)
{
    print::TextPage &page = *printing.RDprint1;
    const ReportCompany empresa = readReportCompany(dm);
    openPage(page, vVisualizarImp == QLatin1String("S"), 1);
    const ReportOperator everyone = ReportOperator::todos();
    const CashFigures figures = cashFigures(dm, request.dia, OperatorColumn::Todos, everyone);
    const std::vector<CashMovementLine> withdrawals = cashMovementLines(dm, request.dia, everyone, kSangria);
    closePage(page, printGeneralBalancePage(page, wallclock::now(), empresa, figures, withdrawals));
    return printedPage(printing);
}

}  // namespace dav
