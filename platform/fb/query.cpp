#include "platform/fb/query.h"

#include "platform/fb/database.h"
#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

namespace fb {

namespace {

// The kept statement for `sql`, executed in `tx`.
std::shared_ptr<Statement> run(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    std::shared_ptr<Statement> st = tx.database().statements().get(tx, sql);
    st->execute(tx, params);
    return st;
}

}  // namespace

void execute(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    run(tx, sql, params);
}

uint64_t executeCount(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    return run(tx, sql, params)->affectedRows();
}

std::optional<Row> queryOne(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    const std::shared_ptr<Statement> st = run(tx, sql, params);
    if (!st->fetch()) return std::nullopt;
    Row row = st->row();
    // A kept statement holds no cursor, and no server resources, between calls.
    st->close();
    return row;
}

std::optional<Value> queryValue(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    std::shared_ptr<Statement> st = tx.database().statements().get(tx, sql);
    if (st->columnCount() == 0) throwUsage(QStringLiteral("statement returns no columns: ") + sql);
    st->execute(tx, params);
    if (!st->fetch()) return std::nullopt;
    Value value = st->value(0);
    st->close();
    return value;
}

std::vector<Row> queryAll(Transaction &tx, const QString &sql, const std::vector<Value> &params)
{
    const std::shared_ptr<Statement> st = run(tx, sql, params);
    std::vector<Row> rows;
    while (st->fetch()) rows.push_back(st->row());
    return rows;
}

}  // namespace fb
