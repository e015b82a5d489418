#include "shared/core/db/counters.h"

#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/trace.h"
#include "shared/core/db/transaction.h"

#include <stdexcept>

namespace shared {

namespace {

// Two stations stepping one counter conflict now and then; each retry is a
// fresh short transaction, and this bound is never reached in practice.
constexpr int kCounterAttempts = 20;
constexpr int kInsertAttempts = 5;

// The row a title stands for: the one with the lowest NREG.
const QString kCounterRow =
    QStringLiteral("NREG = (SELECT MIN(NREG) FROM TAB_AUXILIAR WHERE TITULO = ?)");

QString highestOf(const KeyFloor &floor)
{
    return QStringLiteral("(SELECT COALESCE(MAX(%1), 0) FROM %2)").arg(floor.column, floor.table);
}

bool hasRow(fb::Database &db, const QString &titulo)
{
    return inTransaction(db, fb::TxOptions::readOnlyCommitted(), [&](fb::Transaction &tx) {
        return fb::queryValue(tx, recorded(QStringLiteral("SELECT FIRST 1 1 FROM TAB_AUXILIAR WHERE TITULO = ?")),
                              {titulo})
            .has_value();
    });
}

}  // namespace

std::optional<int> stepCounter(fb::Transaction &tx, const QString &titulo, const std::optional<KeyFloor> &floor,
                               int count, CounterColumn column)
{
    if (count < 1) throw std::invalid_argument("stepCounter: count below 1");
    const QString held = column == CounterColumn::Sequencia
                             ? QStringLiteral("COALESCE(SEQUENCIA, 0)")
                             : QStringLiteral("COALESCE(CAST(NULLIF(TRIM(VAL_RETORNO), '') AS BIGINT), 0)");
    QString next = (floor ? QStringLiteral("MAXVALUE(%1, %2)").arg(held, highestOf(*floor)) : held) +
                   QStringLiteral(" + CAST(? AS BIGINT)");
    const QString target = column == CounterColumn::Sequencia ? QStringLiteral("SEQUENCIA") : QStringLiteral("VAL_RETORNO");
    if (column == CounterColumn::ValRetorno) next = QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(next);
    const QString sql = recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET %1 = %2 WHERE %3 RETURNING %1")
                                     .arg(target, next, kCounterRow));
    const std::optional<fb::Value> stored = fb::queryValue(tx, sql, {int64_t{count}, titulo});
    if (!stored || stored->isNull()) return std::nullopt;
    return column == CounterColumn::Sequencia ? static_cast<int>(stored->asInt64())
                                              : static_cast<int>(text::StrToInt(stored->asString()));
}

std::optional<int> stepCounter(fb::Database &db, const QString &titulo, const std::optional<KeyFloor> &floor,
                               int count)
{
    return fb::retryOnConflict(
        db, fb::TxOptions::readCommitted(),
        [&](fb::Transaction &tx) { return stepCounter(tx, titulo, floor, count); }, kCounterAttempts);
}

void setCounter(fb::Database &db, const QString &titulo, const QString &seq)
{
    const int64_t sequencia = text::StrToInt(seq);
    const QString sql =
        recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = ?, VAL_RETORNO = ? WHERE TITULO = ?"));
    fb::retryOnConflict(
        db, fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) { fb::execute(tx, sql, {sequencia, seq, titulo}); },
        kCounterAttempts);
}

void raiseCounter(fb::Database &db, const QString &titulo, const KeyFloor &floor)
{
    const QString highest = highestOf(floor);
    const QString sql = recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET SEQUENCIA = %1 WHERE %2 "
                                                "AND COALESCE(SEQUENCIA, 0) < %1")
                                     .arg(highest, kCounterRow));
    fb::retryOnConflict(
        db, fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) { fb::execute(tx, sql, {titulo}); },
        kCounterAttempts);
}

bool createAuxRow(fb::Database &db, const AuxRow &row)
{
    const QString sql = recorded(
        QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int attempt = 1;; ++attempt) {
        const int64_t nreg = highestKey(db, QStringLiteral("TAB_AUXILIAR"), QStringLiteral("NREG")) + 1;
        try {
            inTransaction(db, fb::TxOptions::readCommittedNoWait(), [&](fb::Transaction &tx) {
                fb::execute(tx, sql, {nreg, row.titulo, row.descricao, row.valRetorno, row.status, row.sequencia});
            });
            return true;
        } catch (const fb::Error &e) {
            if (!isKeyClash(e)) throw;
            if (hasRow(db, row.titulo)) return false;
            if (attempt >= kInsertAttempts) throw;
        }
        fb::detail::backOff(attempt);
    }
}

void storeAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &valor)
{
    const QString sql = recorded(QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = ? WHERE TITULO = ?"));
    auto update = [&] {
        return fb::retryOnConflict(
            db, fb::TxOptions::readCommitted(),
            [&](fb::Transaction &tx) { return fb::executeCount(tx, sql, {valor, titulo}); }, kCounterAttempts);
    };
    if (update() > 0) return;
    if (createAuxRow(db, {titulo, descricao, valor, QStringLiteral("ADICIONAR"), {}})) return;
    update();
}

QString fetchAuxValue(fb::Database &db, const QString &titulo, const QString &descricao, const QString &padrao)
{
    const QString sql = recorded(
        QStringLiteral("SELECT FIRST 1 VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = ? ORDER BY NREG"));
    const auto stored = inTransaction(db, fb::TxOptions::readOnlyCommitted(),
                                      [&](fb::Transaction &tx) { return fb::queryValue(tx, sql, {titulo}); });
    if (stored) {
        const QString value = stored->asString();
        return value.isEmpty() ? QStringLiteral("0") : value;
    }
    createAuxRow(db, {titulo, descricao, padrao, QStringLiteral("BUSCAR"), {}});
    return QStringLiteral("0");
}

bool createCounter(fb::Database &db, const QString &titulo, CounterColumn column)
{
    const QString descricao = QStringLiteral("NUMERO DA TAB. ") + titulo;
    if (column == CounterColumn::ValRetorno)
        return createAuxRow(db, {titulo, descricao, QStringLiteral("0"), QStringLiteral("ADICIONAR"), fb::Value()});
    return createAuxRow(db, {titulo, descricao, QStringLiteral("1"), QStringLiteral("ADICIONAR"), int64_t{0}});
}

}  // namespace shared
