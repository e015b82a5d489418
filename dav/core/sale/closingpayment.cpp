#include "dav/core/sale/closingpayment.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"

namespace dav {

std::vector<QString> formasDePagamento(TDM_NEW &dm, bool porDescricaoDesc)
{
    const QString sql = QStringLiteral("SELECT DESCRICAO FROM CONTROLE WHERE ATIVO IN ('SIM', 'S') ORDER BY ") +
                        (porDescricaoDesc ? QStringLiteral("DESCRICAO DESC") : QStringLiteral("ID"));
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql)); });
    std::vector<QString> formas;
    for (const fb::Row &row : rows) formas.push_back(row["DESCRICAO"].asString());
    return formas;
}

std::vector<CondicaoPagamento> condicoesDaForma(TDM_NEW &dm, const QString &forma)
{
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            traced(QStringLiteral("SELECT C.ID, C.DESCRICAO FROM FORM_CODICAO C "
                                                  "JOIN CONTROLE F ON F.ID = C.ID_CONTROLE "
                                                  "WHERE F.DESCRICAO = CAST(? AS VARCHAR(255)) ORDER BY C.ID")),
                            {forma});
    });
    std::vector<CondicaoPagamento> condicoes;
    for (const fb::Row &row : rows) condicoes.push_back({row["ID"].asString(), row["DESCRICAO"].asString()});
    return condicoes;
}

QString BuscaIDControle(TDM_NEW &dm, const QString &descricao)
{
    const auto id = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx,
                              traced(QStringLiteral("SELECT FIRST 1 ID FROM CONTROLE "
                                                    "WHERE DESCRICAO = CAST(? AS VARCHAR(255)) ORDER BY ID")),
                              {descricao});
    });
    return id ? id->asString() : QString();
}

bool asksReceivedAmount(TDM_NEW &dm)
{
    return dm.switchOn(QStringLiteral("DAV_SUPERMEC")) || dm.switchOn(QStringLiteral("DAV_HAB_VRRECEB"));
}

}  // namespace dav
