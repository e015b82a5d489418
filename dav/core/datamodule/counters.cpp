// The named counters and stored values of TAB_AUXILIAR.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/generators.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"

#include <optional>

namespace dav {

namespace {

// Two stations stepping one counter conflict now and then; each retry is a
// fresh short transaction, and this bound is never reached in practice.
constexpr int kCounterAttempts = 20;
constexpr int kInsertAttempts = 5;

const QString kNumContrec = QStringLiteral("NUM_CONTREC");

struct AuxRow {
    QString titulo;
    QString descricao;
    QString valRetorno;
    QString status;
    fb::Value sequencia;  // null: not given
};

// Adds 1 to the counter in the database and answers the value stored, or
// nullopt when the title has no row.
std::optional<int> stepCounter(fb::Database &db, const QString &titulo)
{
    const QString sql = traced(QStringLiteral(
        "UPDATE TAB_AUXILIAR SET SEQUENCIA = COALESCE(SEQUENCIA, 0) + 1 WHERE TITULO = ? RETURNING SEQUENCIA"));
    return fb::retryOnConflict(
        db, txOptions(TxKind::CounterUpdate),
        [&](fb::Transaction &tx) -> std::optional<int> {
            const std::optional<fb::Value> stored = fb::queryValue(tx, sql, {titulo});
            if (!stored || stored->isNull()) return std::nullopt;
            return static_cast<int>(stored->asInt64());
        },
        kCounterAttempts);
}

std::optional<fb::Row> auxRow(fb::Database &db, const QString &titulo)
{
    return inTransaction(db, TxKind::CounterRead, [&](fb::Transaction &tx) {
        return fb::queryOne(
            tx, traced(QStringLiteral("SELECT VAL_RETORNO, SEQUENCIA FROM TAB_AUXILIAR WHERE TITULO = ?")), {titulo});
    });
}

// A failed insert that another station's row explains: the same title or
// the same key committed (or being committed) meanwhile.
bool isInsertRace(const fb::Error &e)
{
    constexpr int kUniqueViolation = -803;
    constexpr int kLockConflict = -913;
    return e.isUpdateConflict() || e.sqlCode() == kUniqueViolation || e.sqlCode() == kLockConflict;
}

// Inserts a row numbered from TAB_AUXILIAR_NREG_GEN, raised first past every
// NREG, so that rows numbered by the table's trigger, by this program and
// by programs that take the highest NREG plus one never share a key. False
// when another station created the title meanwhile.
bool insertAuxRow(fb::Database &db, const AuxRow &row, TxKind kind)
{
    const QString sql = QStringLiteral(
        "INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA) "
        "VALUES (GEN_ID(TAB_AUXILIAR_NREG_GEN, 1), ?, ?, ?, ?, ?)");
    for (int attempt = 1;; ++attempt) {
        raiseGeneratorTo(db, QStringLiteral("TAB_AUXILIAR_NREG_GEN"),
                         highestKey(db, QStringLiteral("TAB_AUXILIAR"), QStringLiteral("NREG")));
        try {
            inTransaction(db, kind, [&](fb::Transaction &tx) {
                fb::execute(tx, traced(sql), {row.titulo, row.descricao, row.valRetorno, row.status, row.sequencia});
            });
            return true;
        } catch (const fb::Error &e) {
            if (!isInsertRace(e)) throw;
            if (auxRow(db, row.titulo)) return false;
            if (attempt >= kInsertAttempts) throw;
        }
        fb::detail::backOff(attempt);
    }
}

// Stores a value under a title, creating the row when missing.
void storeAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &valor)
{
    const QString sql = traced(QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = ? WHERE TITULO = ?"));
    auto update = [&] {
        return fb::retryOnConflict(db, txOptions(TxKind::CounterUpdate),
                                   [&](fb::Transaction &tx) { return fb::execute(tx, sql, {valor, titulo}); },
                                   kCounterAttempts);
    };
    if (update() > 0) return;
    if (insertAuxRow(db, {titulo, descricao, valor, QStringLiteral("ADICIONAR"), {}}, TxKind::CounterUpdate)) return;
    update();
}

// The stored value, "0" when it is empty; a missing row is created holding
// the caller's default, and still answers "0".
QString fetchAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &padrao)
{
    if (const auto row = auxRow(db, titulo)) {
        const QString value = row->value(0).asString();
        return value.isEmpty() ? QStringLiteral("0") : value;
    }
    insertAuxRow(db, {titulo, descricao, padrao, QStringLiteral("BUSCAR"), {}}, TxKind::CounterCreate);
    return QStringLiteral("0");
}

}  // namespace

int TDM_NEW::GERAR_SEQUENCIA(const QString &titulo)
{
    vPosicao = QStringLiteral("438_") + titulo.left(7);
    try {
        if (const auto stepped = stepCounter(IBDatabaseGolm_, titulo)) return *stepped;
        const AuxRow created{titulo, QStringLiteral("NUMERO DA TAB. ") + titulo, QStringLiteral("1"),
                             QStringLiteral("ADICIONAR"), int64_t{1}};
        if (!insertAuxRow(IBDatabaseGolm_, created, TxKind::CounterCreate)) {
            // Another station created the counter meanwhile.
            return stepCounter(IBDatabaseGolm_, titulo).value_or(0);
        }
        vPosicao = QStringLiteral("POS479");
        ATUALIZAR_SEQUENCIA(kNumContrec, QString::number(SETAR_GENERATOR(QStringLiteral("CONTREC"), QStringLiteral("N"))));
        if (titulo != kNumContrec) return 1;
        const auto row = auxRow(IBDatabaseGolm_, titulo);
        return row ? static_cast<int>(row->value(1).asInt64()) : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

int TDM_NEW::ATUALIZAR_SEQUENCIA(const QString &titulo, const QString &SEQ)
{
    vPosicao = QStringLiteral("POS499 ") + titulo;
    try {
        const int64_t sequencia = text::StrToInt(SEQ);
        const QString sql =
            traced(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = ?, VAL_RETORNO = ? WHERE TITULO = ?"));
        fb::retryOnConflict(
            IBDatabaseGolm_, txOptions(TxKind::CounterUpdate),
            [&](fb::Transaction &tx) { fb::execute(tx, sql, {sequencia, SEQ, titulo}); }, kCounterAttempts);
    } catch (const std::exception &) {
        // Setting a counter is a repair; the next one will try again.
    }
    return 0;
}

QString TDM_NEW::Verif_TabAuxiliar(const QString &titulo, const QString &descricao, const QString &val_retorno,
                                   const QString &status)
{
    vPosicao = QStringLiteral("pos304");
    try {
        if (status == QLatin1String("ADICIONAR")) {
            storeAuxValue(IBDatabaseGolm_, titulo, descricao, val_retorno);
        } else if (status == QLatin1String("BUSCAR")) {
            return fetchAuxValue(IBDatabaseGolm_, titulo, descricao, val_retorno);
        }
    } catch (const std::exception &e) {
        LogError(titulo + QLatin1Char(' ') + vSQL, errorMessage(e));
    }
    return {};
}

}  // namespace dav
