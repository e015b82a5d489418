#include "acerto/core/settlement/formaspagto.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace acerto {

std::vector<FormaPagto> lerFormasPagto(TDM &dm, bool porDescricao, bool semPrazo)
{
    const QString sql = QStringLiteral("SELECT ID, DESCRICAO FROM CONTROLE WHERE ATIVO = 'SIM'") +
                        (semPrazo ? QStringLiteral(" AND DESCRICAO IS DISTINCT FROM 'Prazo'") : QString()) +
                        (porDescricao ? QStringLiteral(" ORDER BY DESCRICAO DESC") : QStringLiteral(" ORDER BY ID"));
    std::vector<FormaPagto> formas;
    for (const fb::Row &row : dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, sql); }))
        formas.push_back({row["ID"].asString(), row["DESCRICAO"].asString()});
    return formas;
}

std::vector<CondicaoPagto> lerCondicoes(TDM &dm, const QString &idControle)
{
    const std::optional<int> id = text::tryStrToInt(idControle);
    if (!id) return {};
    const QString sql = QStringLiteral("SELECT ID, DESCRICAO FROM FORM_CODICAO WHERE ID_CONTROLE = ?") +
                        (*id == 3 ? QStringLiteral(" AND DESCRICAO = 'BOLETO'") : QString()) +
                        QStringLiteral(" ORDER BY ID");
    std::vector<CondicaoPagto> condicoes;
    for (const fb::Row &row :
         dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, sql, {int64_t{*id}}); }))
        condicoes.push_back({row["ID"].asString(), row["DESCRICAO"].asString()});
    return condicoes;
}

std::vector<ContaBanco> lerContas(TDM &dm)
{
    std::vector<ContaBanco> contas;
    for (const fb::Row &row : dm.read([](fb::Transaction &tx) {
             return fb::queryAll(tx, QStringLiteral("SELECT CODIGO, BANCO, NOME, CONTA FROM CONTA ORDER BY CODIGO"));
         }))
        contas.push_back({row["CODIGO"].asString(), row["BANCO"].asString(), row["NOME"].asString(),
                          row["CONTA"].asString()});
    return contas;
}

std::optional<QString> bancoDaConta(TDM &dm, const QString &codigo)
{
    const std::optional<int> numero = text::tryStrToInt(codigo);
    if (!numero) return std::nullopt;
    const auto banco = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT BANCO FROM CONTA WHERE CODIGO = ?"), {int64_t{*numero}});
    });
    if (!banco) return std::nullopt;
    return banco->asString();
}

shared::DadosPix lerDadosPix(TDM &dm)
{
    return dm.read([](fb::Transaction &tx) { return shared::lerDadosPix(tx); });
}

}  // namespace acerto
