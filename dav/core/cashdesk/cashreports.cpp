#include "dav/core/cashdesk/cashreports.h"

namespace dav {

QString cashReportName(CashReport report)
{
    switch (report) {
    case CashReport::Impressao_Caixa: return QStringLiteral("Impressao_Caixa");
    case CashReport::Impressao_Caixa_MEMO: return QStringLiteral("Impressao_Caixa_MEMO");
    case CashReport::Impressao_Caixa_MEMO_CondPGTO: return QStringLiteral("Impressao_Caixa_MEMO_CondPGTO");
    case CashReport::BTSaldoGeralClick: return QStringLiteral("BTSaldoGeralClick");
    }
    return {};
}

CashReportNotBuilt::CashReportNotBuilt(CashReport report)
    : std::runtime_error(QStringLiteral("Relatório de caixa não disponível: %1").arg(cashReportName(report)).toStdString())
{
}

CashReportEnd runCashReport(CashReport report, const CashReportRequest &request, CashReportOutput &output,
                            CashReportServices &services)
{
    const CashReportRoutine routine = CashReportRegistry::get(report);
    if (!routine) throw CashReportNotBuilt(report);
    return routine(request, output, services);
}

}  // namespace dav
