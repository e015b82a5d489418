#include "dav/core/datamodule/generators.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "platform/fb/query.h"

#include <array>
#include <stdexcept>

namespace dav {

namespace {

struct GeneratorTable {
    QString table;
    QString keyColumn;
    QString generator;
    QString marker;  // empty: not one of SETAR_GENERATOR's tables
};

const std::array<GeneratorTable, 8> &generatorTables()
{
    static const std::array<GeneratorTable, 8> list{{
        {QStringLiteral("MOV"), QStringLiteral("NUMERO"), QStringLiteral("MOV_NUMERO_GEN"), QStringLiteral("POS544")},
        {QStringLiteral("MOVPROD"), QStringLiteral("CODLANC"), QStringLiteral("MOVPROD_CODLANC_GEN"),
         QStringLiteral("POS577")},
        {QStringLiteral("ES"), QStringLiteral("CONTREG"), QStringLiteral("ES_CONTREG_GEN"), QStringLiteral("POS605")},
        {QStringLiteral("AUDITO"), QStringLiteral("NREQ"), QStringLiteral("AUDITO_NREQ_GEN"), QStringLiteral("Pos632")},
        {QStringLiteral("PARCELAS"), QStringLiteral("NREG"), QStringLiteral("PARCELAS_NREG_GEN"),
         QStringLiteral("Pos705")},
        {QStringLiteral("FORPGTO"), QStringLiteral("NREG"), QStringLiteral("FORPGTO_NREG_GEN"),
         QStringLiteral("POS710")},
        {QStringLiteral("CHEQUE_PRE"), QStringLiteral("CODIGO"), QStringLiteral("CHEQUE_PRE_CODIGO_GEN"), {}},
        {QStringLiteral("CONTREC"), QStringLiteral("CONTLANC"), QStringLiteral("CONTREC_CONTLANC_GEN"), {}},
    }};
    return list;
}

const GeneratorTable *generatorTableFor(const QString &tabela)
{
    for (const GeneratorTable &known : generatorTables()) {
        if (tabela.compare(known.table, Qt::CaseInsensitive) == 0) return &known;
    }
    return nullptr;
}

const GeneratorTable &generatorTable(const QString &tabela)
{
    if (const GeneratorTable *known = generatorTableFor(tabela)) return *known;
    throw std::invalid_argument("no generator follows table " + tabela.toStdString());
}

// Adds `step` to the generator (0 reads it) and answers its new value.
// Generators stand outside transactions: the step holds at once.
int64_t stepGenerator(fb::Database &db, const QString &generator, int64_t step)
{
    const QString sql = traced(QStringLiteral("SELECT GEN_ID(%1, CAST(? AS BIGINT)) FROM RDB$DATABASE").arg(generator));
    return inTransaction(db, TxKind::Generator,
                         [&](fb::Transaction &tx) { return fb::queryValue(tx, sql, {step})->asInt64(); });
}

}  // namespace

int64_t highestKey(fb::Database &db, const QString &table, const QString &column)
{
    const auto value = inTransaction(db, TxKind::IdentifierRead, [&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table)));
    });
    return value ? value->asInt64() : 0;
}

void raiseGeneratorTo(fb::Database &db, const QString &generator, int64_t value)
{
    // A step by the difference, not a SET: another station raising it at
    // the same time can only take it further up.
    const int64_t current = stepGenerator(db, generator, 0);
    if (current < value) stepGenerator(db, generator, value - current);
}

int TDM_NEW::raiseGenerator(const QString &tabela, bool plusOne)
{
    const GeneratorTable &known = generatorTable(tabela);
    const int64_t value = highestKey(IBDatabaseGolm_, known.table, known.keyColumn) + (plusOne ? 1 : 0);
    raiseGeneratorTo(IBDatabaseGolm_, known.generator, value);
    return static_cast<int>(value);
}

int TDM_NEW::resyncContrec(bool plusOne)
{
    const GeneratorTable &contrec = generatorTable(QStringLiteral("CONTREC"));
    const int64_t drawn = stepGenerator(IBDatabaseGolm_, contrec.generator, 1);
    const int64_t highest = highestKey(IBDatabaseGolm_, contrec.table, contrec.keyColumn);
    if (drawn >= highest) return 0;
    const int64_t value = highest + (plusOne ? 1 : 0);
    try {
        raiseGeneratorTo(IBDatabaseGolm_, contrec.generator, value);
    } catch (const std::exception &) {
        return 0;
    }
    return static_cast<int>(value);
}

int TDM_NEW::SETAR_GENERATOR(const QString &tabela, const QString &INC)
{
    const bool plusOne = INC == QLatin1String("S");
    // The names are compared as the callers spell them: any other spelling
    // is not one of the tables and touches nothing.
    const GeneratorTable *known = generatorTableFor(tabela);
    if (!known || known->table != tabela) return 0;
    try {
        if (known->table == QLatin1String("CONTREC")) return resyncContrec(plusOne);
        if (known->marker.isEmpty()) return 0;
        vPosicao = known->marker;
        const int64_t value = highestKey(IBDatabaseGolm_, known->table, known->keyColumn) + (plusOne ? 1 : 0);
        if (known->table == QLatin1String("MOV")) vNumDAV = static_cast<int>(value);
        raiseGeneratorTo(IBDatabaseGolm_, known->generator, value);
        return static_cast<int>(value);
    } catch (const std::exception &e) {
        LogError(vSQL, errorMessage(e));
        return 0;
    }
}

void TDM_NEW::SETAR_GENERATOR_()
{
    auto raise = [this](const QString &generator, int64_t value) {
        try {
            raiseGeneratorTo(IBDatabaseGolm_, generator, value);
        } catch (const std::exception &e) {
            TratarErro(e);
        }
    };
    auto raiseToTable = [&](const QString &tabela) {
        const GeneratorTable &known = generatorTable(tabela);
        raise(known.generator, highestKey(IBDatabaseGolm_, known.table, known.keyColumn));
    };
    try {
        // An open DAV taken over kept its number: MOV's generator is already past it.
        if (vDAVAberto != QLatin1String("Aberto")) raise(generatorTable(QStringLiteral("MOV")).generator, vNumDAV);
        raiseToTable(QStringLiteral("MOVPROD"));
        raiseToTable(QStringLiteral("ES"));
        raiseToTable(QStringLiteral("CHEQUE_PRE"));
        resyncContrec(false);
        raiseToTable(QStringLiteral("PARCELAS"));
        raiseToTable(QStringLiteral("FORPGTO"));
    } catch (const std::exception &) {
        // A failed read leaves the rest for the next resynchronisation.
    }
}

}  // namespace dav
