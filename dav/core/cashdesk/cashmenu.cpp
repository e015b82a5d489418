#include "dav/core/cashdesk/cashmenu.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"

namespace dav {

CashReport summaryReport(const QString &tipo, const QString &impMemo, bool fechCxDav, bool condPgtoDav)
{
    if (impMemo != QLatin1String("S")) return CashReport::Impressao_Caixa;
    const bool byCondition = condPgtoDav && (fechCxDav || tipo != QLatin1String("X"));
    return byCondition ? CashReport::Impressao_Caixa_MEMO_CondPGTO : CashReport::Impressao_Caixa_MEMO;
}

std::optional<QString> movementDateRefusal(CashMode mode, const QString &dateText, const QDate &today)
{
    if (dateText.trimmed() == text::DateToStr(today)) return std::nullopt;
    const QString movement = mode == CashMode::Sangria ? QStringLiteral("Sangria") : QStringLiteral("Suprimento");
    return QStringLiteral("Data ") + dateText + QStringLiteral(" não permitido para ") + movement + QLatin1Char('!');
}

bool hasOpenDavs(TDM_NEW &dm, const QDate &day)
{
    const QString sql = QStringLiteral("SELECT FIRST 1 1 FROM MOV WHERE (STATUS = 'ABERTO' OR STATUS IS NULL) "
                                       "AND CONDPGTP IN (?, ?) AND DATAMOV = ?");
    return dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(sql), {QStringLiteral("VENDA"), QStringLiteral("DEVOLUÇÃO"), day}).has_value();
    });
}

}  // namespace dav
