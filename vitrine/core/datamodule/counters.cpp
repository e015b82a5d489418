// The named counters of TAB_AUXILIAR and the key look-up, over the suite's
// shared counter routines.
#include "vitrine/core/datamodule/local.h"

#include "shared/core/db/counters.h"
#include "shared/core/db/keys.h"

#include <array>

namespace vitrine {

namespace {

const std::array<shared::KeyColumn, 4> &keyColumns()
{
    static const std::array<shared::KeyColumn, 4> list{{
        {QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")},
        {QStringLiteral("CODIGO"), QStringLiteral("CLIENTES")},
        {QStringLiteral("NUMERO"), QStringLiteral("PRODUTO")},
        {QStringLiteral("NREG"), QStringLiteral("BARRA")},
    }};
    return list;
}

}  // namespace

int TDMLocal::GERAR_SEQUENCIA(const QString &titulo)
{
    try {
        if (const auto stepped = shared::stepCounter(IBDatabase(), titulo)) return *stepped;
        shared::createCounter(IBDatabase(), titulo);
        return shared::stepCounter(IBDatabase(), titulo).value_or(0);
    } catch (const std::exception &) {
        return 0;
    }
}

int TDMLocal::Verificar_Reg(const QString &Campo, const QString &Tabela)
{
    return inSuite(TransBusca(), [&](fb::Transaction &tx) { return Verificar_Reg(tx, Campo, Tabela); });
}

int TDMLocal::Verificar_Reg(fb::Transaction &tx, const QString &Campo, const QString &Tabela)
{
    const shared::KeyColumn &key = shared::allowedKeyColumn(keyColumns(), Campo, Tabela);
    return static_cast<int>(shared::highestKey(tx, key.table, key.column)) + 1;
}

}  // namespace vitrine
