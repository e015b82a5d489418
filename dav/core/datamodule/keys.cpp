// Table and column names allowed in the data module's key look-ups, and
// the look-ups themselves.
#include "dav/core/datamodule/keys.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/keys.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace dav {

namespace {

// Verificar_Reg: the keys numbered as the highest value plus one.
const std::array<shared::KeyColumn, 6> &keyColumns()
{
    static const std::array<shared::KeyColumn, 6> list{{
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

// A field as the suite's screens show it as text: amounts with the
// decimal comma, dates as short dates.
QString fieldText(const fb::Value &value)
{
    if (const auto *amount = std::get_if<text::Currency>(&value)) return text::CurrToStr(*amount);
    if (const auto *date = std::get_if<QDate>(&value)) return text::DateToStr(*date);
    return value.asString();
}

}  // namespace

FieldLookup fieldLookupFor(const QString &result, const QString &table, const QString &key)
{
    for (const FieldLookup &known : fieldLookups()) {
        if (same(result, known.result) && same(table, known.table) && same(key, known.key)) return known;
    }
    refuse({result, table, key});
}

int TDM_NEW::Verificar_Reg(const QString &Campo, const QString &Tabela)
{
    const shared::KeyColumn &key = shared::allowedKeyColumn(keyColumns(), Campo, Tabela);
    return static_cast<int>(shared::highestKey(IBDatabaseGolm_, key.table, key.column)) + 1;
}

int TDM_NEW::insertWithNextId(const QString &Campo, const QString &Tabela, const std::function<void(int id)> &insert)
{
    // Two desks drawing an ID at the same moment: how often the loser draws again.
    constexpr int kIdAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        const int id = Verificar_Reg(Campo, Tabela);
        try {
            insert(id);
            return id;
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e) || attempt >= kIdAttempts) throw;
        }
    }
}

int TDM_NEW::ULTIMAVENDA_MOV()
{
    return static_cast<int>(shared::highestKey(IBDatabaseGolm_, QStringLiteral("MOV"), QStringLiteral("NUMERO")));
}

bool TDM_NEW::SE_EXISTE_DAV(const QString &DAV)
{
    const int64_t numero = text::StrToInt(DAV);
    return inTransaction(IBDatabaseGolm_, TxKind::IdentifierRead, [&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT 1 FROM MOV WHERE NUMERO = ?")), {numero}).has_value();
    });
}

QString TDM_NEW::Busca_campo_especifico(const QString &Resultado, const QString &Tabela, const QString &Campo,
                                        const QString &valor)
{
    const FieldLookup lookup = fieldLookupFor(Resultado, Tabela, Campo);
    // The key goes in as text whatever the column's type; the server
    // converts it to the column's type for the comparison.
    const QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = CAST(? AS VARCHAR(100))")
                            .arg(lookup.result, lookup.table, lookup.key);
    const auto value = inTransaction(IBDatabaseGolm_, TxKind::IdentifierRead,
                                     [&](fb::Transaction &tx) { return fb::queryValue(tx, traced(sql), {valor}); });
    return value ? fieldText(*value) : QString();
}

}  // namespace dav
