#include "dav/core/datamodule/keys.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace dav {

namespace {

// Verificar_Reg: the keys numbered as the highest value plus one.
const std::array<KeyColumn, 6> &keyColumns()
{
    static const std::array<KeyColumn, 6> list{{
        {QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")},
        {QStringLiteral("ID"), QStringLiteral("ERROS")},
        {QStringLiteral("ID"), QStringLiteral("SUPRI_SANG")},
        {QStringLiteral("ID"), QStringLiteral("CARTAO_FIDELIDADE")},
        {QStringLiteral("CODIGO"), QStringLiteral("CHEQUE_PRE")},
        {QStringLiteral("ID"), QStringLiteral("PARCELAS_CHEQUE")},
    }};
    return list;
}

// Busca_campo_especifico: the product columns the item entries look up.
const std::array<FieldLookup, 3> &fieldLookups()
{
    static const std::array<FieldLookup, 3> list{{
        {QStringLiteral("REF"), QStringLiteral("PRODUTO"), QStringLiteral("CODIGOBARRA")},
        {QStringLiteral("PCUSTO"), QStringLiteral("PRODUTO"), QStringLiteral("CODIGO")},
        {QStringLiteral("CUSTOCONTAB"), QStringLiteral("PRODUTO"), QStringLiteral("CODIGO")},
    }};
    return list;
}

bool same(const QString &given, const QString &known)
{
    return given.compare(known, Qt::CaseInsensitive) == 0;
}

[[noreturn]] void refuse(const QStringList &names)
{
    throw std::invalid_argument("names not allowed in a look-up: " + names.join(QLatin1Char(' ')).toStdString());
}

}  // namespace

KeyColumn keyColumnFor(const QString &column, const QString &table)
{
    for (const KeyColumn &known : keyColumns()) {
        if (same(column, known.column) && same(table, known.table)) return known;
    }
    refuse({column, table});
}

FieldLookup fieldLookupFor(const QString &result, const QString &table, const QString &key)
{
    for (const FieldLookup &known : fieldLookups()) {
        if (same(result, known.result) && same(table, known.table) && same(key, known.key)) return known;
    }
    refuse({result, table, key});
}

}  // namespace dav
