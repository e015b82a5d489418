#pragma once
// Keys of the suite's tables: the highest one, the allow-lists through
// which table and column names reach SQL, and the failure of a write whose
// key another station took.

#include <QString>

#include <cstdint>
#include <span>

namespace fb {
class Database;
class Error;
class Transaction;
}  // namespace fb

namespace shared {

// Highest value of `column` in `table`, 0 for an empty table. The names
// come from the programs' own lists, never from outside.
int64_t highestKey(fb::Database &db, const QString &table, const QString &column);
// The same read in `tx`, which also sees its own rows.
int64_t highestKey(fb::Transaction &tx, const QString &table, const QString &column);

struct KeyColumn {
    QString column;
    QString table;
};
// The pair of `allowed` that `column` and `table` name, compared without
// regard to case; std::invalid_argument for any other.
const KeyColumn &allowedKeyColumn(std::span<const KeyColumn> allowed, const QString &column, const QString &table);

// A write refused because another station's row holds its key: a unique
// key violation, or a conflict with a row not yet committed.
bool isKeyClash(const fb::Error &e);

}  // namespace shared
