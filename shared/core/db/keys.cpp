#include "shared/core/db/keys.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "shared/core/db/trace.h"
#include "shared/core/db/transaction.h"

#include <stdexcept>

namespace shared {

int64_t highestKey(fb::Database &db, const QString &table, const QString &column)
{
    return inTransaction(db, fb::TxOptions::readOnlyCommitted(),
                         [&](fb::Transaction &tx) { return highestKey(tx, table, column); });
}

int64_t highestKey(fb::Transaction &tx, const QString &table, const QString &column)
{
    const auto value = fb::queryValue(tx, recorded(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table)));
    return value ? value->asInt64() : 0;
}

const KeyColumn &allowedKeyColumn(std::span<const KeyColumn> allowed, const QString &column, const QString &table)
{
    for (const KeyColumn &known : allowed) {
        if (column.compare(known.column, Qt::CaseInsensitive) == 0 &&
            table.compare(known.table, Qt::CaseInsensitive) == 0)
            return known;
    }
    throw std::invalid_argument("no key look-up on " + column.toStdString() + " of " + table.toStdString());
}

bool isKeyClash(const fb::Error &e)
{
    constexpr int kUniqueViolation = -803;
    constexpr int kLockConflict = -913;
    return e.isUpdateConflict() || e.sqlCode() == kUniqueViolation || e.sqlCode() == kLockConflict;
}

}  // namespace shared
