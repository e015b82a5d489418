#include "dav/core/products/serialnumbers.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace dav {

SerialNumberQuery QNserie;

void SerialNumberQuery::open(TDM_NEW &dm, const QString &codigoProduto, const QString &filtro)
{
    close();
    QString sql = QStringLiteral(
        "SELECT COD_PROD, NSERIE, DT_COMPRA, NF_COMPRA FROM PROD_SERIE WHERE COD_PROD = ? AND DT_SAIDA IS NULL");
    std::vector<fb::Value> params{int64_t{text::StrToInt(codigoProduto)}};
    if (!filtro.isEmpty()) {
        sql += QStringLiteral(" AND NSERIE LIKE ?");
        params.emplace_back(QLatin1Char('%') + filtro + QLatin1Char('%'));
    }
    // DT_SAIDA is null in every row listed: NSERIE keeps the order stable.
    sql += QStringLiteral(" ORDER BY DT_SAIDA, NSERIE");

    const std::vector<fb::Row> found =
        dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), params); });
    std::vector<SerialNumber> serials;
    for (const fb::Row &row : found)
        serials.push_back({row["COD_PROD"].asString(), row["NSERIE"].asString(), row["DT_COMPRA"].asDate(),
                           row["NF_COMPRA"].asString()});
    QueryRows::open(std::move(serials));
}

}  // namespace dav
