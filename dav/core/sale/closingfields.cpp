#include "dav/core/sale/closingfields.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"

namespace dav {

namespace {

std::vector<Funcionario> lista(TDM_NEW &dm, const QString &sql)
{
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql)); });
    std::vector<Funcionario> funcionarios;
    for (const fb::Row &row : rows)
        funcionarios.push_back({row["CODIGO"].asString(), row["NOME"].asString(), row["CARGO"].asString()});
    return funcionarios;
}

}  // namespace

std::vector<Funcionario> funcionarios(TDM_NEW &dm)
{
    return lista(dm, QStringLiteral("SELECT CODIGO, NOME, CARGO FROM FUNCION ORDER BY CODIGO"));
}

std::vector<Funcionario> entregadores(TDM_NEW &dm)
{
    return lista(dm, QStringLiteral("SELECT CODIGO, NOME, CARGO FROM FUNCION "
                                    "WHERE CARGO IN ('ENTREGADOR', 'PROFISSION') ORDER BY CODIGO"));
}

}  // namespace dav
