#include "acerto/core/receivables/selectionsql.h"

namespace acerto {

QString deContas(const Selecao &selecao)
{
    if (selecao.tipo == Selecao::Tipo::Convenio)
        return QStringLiteral("FROM CONTREC C JOIN CLIENTES L ON L.CODIGO = C.CODCLI "
                              "WHERE L.CODCONVENIO = ? AND C.DATAVENC = ? AND ") +
               kContaAberta;
    return QStringLiteral("FROM CONTREC C WHERE C.CODCLI = ? AND ") + kContaAberta;
}

std::vector<fb::Value> parametrosDe(const Selecao &selecao)
{
    if (selecao.tipo == Selecao::Tipo::Convenio) return {int64_t{selecao.codigo}, selecao.dataBase};
    return {int64_t{selecao.codigo}};
}

QString ordenadasPor(Ordem ordem)
{
    // CONTLANC keeps rows of one date in the order they were written.
    return ordem == Ordem::DataLanc ? QStringLiteral("ORDER BY C.DATALANC, C.CONTLANC")
                                    : QStringLiteral("ORDER BY C.DATAVENC, C.CONTLANC");
}

}  // namespace acerto
