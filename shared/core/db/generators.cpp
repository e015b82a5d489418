#include "shared/core/db/generators.h"

#include "platform/fb/query.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/trace.h"
#include "shared/core/db/transaction.h"

#include <array>
#include <stdexcept>

namespace shared {

namespace {

struct KnownGenerator {
    GeneratorTable names;
    bool resynchronised;  // one of SETAR_GENERATOR's tables
};

const std::array<KnownGenerator, 10> &knownGenerators()
{
    static const std::array<KnownGenerator, 10> list{{
        {{QStringLiteral("MOV"), QStringLiteral("NUMERO"), QStringLiteral("MOV_NUMERO_GEN")}, true},
        {{QStringLiteral("MOVPROD"), QStringLiteral("CODLANC"), QStringLiteral("MOVPROD_CODLANC_GEN")}, true},
        {{QStringLiteral("ES"), QStringLiteral("CONTREG"), QStringLiteral("ES_CONTREG_GEN")}, true},
        {{QStringLiteral("AUDITO"), QStringLiteral("NREQ"), QStringLiteral("AUDITO_NREQ_GEN")}, true},
        {{QStringLiteral("PARCELAS"), QStringLiteral("NREG"), QStringLiteral("PARCELAS_NREG_GEN")}, true},
        {{QStringLiteral("FORPGTO"), QStringLiteral("NREG"), QStringLiteral("FORPGTO_NREG_GEN")}, true},
        {{QStringLiteral("CONTREC"), QStringLiteral("CONTLANC"), QStringLiteral("CONTREC_CONTLANC_GEN")}, true},
        {{QStringLiteral("CHEQUE_PRE"), QStringLiteral("CODIGO"), QStringLiteral("CHEQUE_PRE_CODIGO_GEN")}, false},
        {{QStringLiteral("LANCFUNC"), QStringLiteral("NREG"), QStringLiteral("LANCFUNC_NREG_GEN")}, false},
        {{QStringLiteral("CLIENTES"), QStringLiteral("CODIGO"), QStringLiteral("CLIENTES_CODIGO_GEN")}, false},
    }};
    return list;
}

const KnownGenerator *knownGenerator(const QString &table)
{
    for (const KnownGenerator &known : knownGenerators()) {
        if (known.names.table == table) return &known;
    }
    return nullptr;
}

// Adds `step` to the generator (0 reads it) and answers its new value.
// Generators stand outside transactions: the step holds at once.
int64_t stepGenerator(fb::Database &db, const QString &generator, int64_t step)
{
    const QString sql =
        recorded(QStringLiteral("SELECT GEN_ID(%1, CAST(? AS BIGINT)) FROM RDB$DATABASE").arg(generator));
    return inTransaction(db, fb::TxOptions::readCommitted(),
                         [&](fb::Transaction &tx) { return fb::queryValue(tx, sql, {step})->asInt64(); });
}

}  // namespace

const GeneratorTable *generatorTableFor(const QString &table)
{
    const KnownGenerator *known = knownGenerator(table);
    return known ? &known->names : nullptr;
}

const GeneratorTable &generatorTable(const QString &table)
{
    if (const GeneratorTable *known = generatorTableFor(table)) return *known;
    throw std::invalid_argument("no generator follows table " + table.toStdString());
}

void raiseGeneratorTo(fb::Database &db, const QString &generator, int64_t value)
{
    // A step by the difference, not a SET: another station raising it at
    // the same time can only take it further up.
    const int64_t current = stepGenerator(db, generator, 0);
    if (current < value) stepGenerator(db, generator, value - current);
}

std::optional<int64_t> setarGenerator(fb::Database &db, const QString &tabela, bool plusOne)
{
    const KnownGenerator *known = knownGenerator(tabela);
    if (!known || !known->resynchronised) return std::nullopt;
    if (known->names.table == QLatin1String("CONTREC")) return resynchroniseContrec(db, plusOne);
    const int64_t value = highestKey(db, known->names.table, known->names.keyColumn) + (plusOne ? 1 : 0);
    raiseGeneratorTo(db, known->names.generator, value);
    return value;
}

int64_t resynchroniseContrec(fb::Database &db, bool plusOne)
{
    const GeneratorTable &contrec = generatorTable(QStringLiteral("CONTREC"));
    const int64_t drawn = stepGenerator(db, contrec.generator, 1);
    const int64_t highest = highestKey(db, contrec.table, contrec.keyColumn);
    if (drawn >= highest) return 0;
    const int64_t value = highest + (plusOne ? 1 : 0);
    try {
        raiseGeneratorTo(db, contrec.generator, value);
    } catch (const std::exception &) {
        // The next resynchronisation catches up; the key drawn already stands.
        return 0;
    }
    return value;
}

int64_t drawKeys(fb::Transaction &tx, const GeneratorTable &table, int count)
{
    if (count < 0) throw std::invalid_argument("drawKeys: count below 0");
    // The inner GEN_ID reads the generator before the outer one moves it:
    // a raise by another station in between can only take it further up.
    const QString sql = recorded(
        QStringLiteral("SELECT GEN_ID(%1, MAXVALUE(0, (SELECT COALESCE(MAX(%2), 0) FROM %3) - GEN_ID(%1, 0)) "
                       "+ CAST(? AS BIGINT)) FROM RDB$DATABASE")
            .arg(table.generator, table.keyColumn, table.table));
    return fb::queryValue(tx, sql, {int64_t{count}})->asInt64();
}

}  // namespace shared
