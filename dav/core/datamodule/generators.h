#pragma once
// Keeping the generators of the shared tables ahead of the keys the
// programs write. A generator is only ever raised: setting it to a table's
// visible highest key could move it back under keys that other stations
// drew from it and have not committed yet.

#include <QString>

#include <cstdint>

namespace fb {
class Database;
}

namespace dav {

// Highest value of `column` in `table`, 0 for an empty table. The names
// come from the program's own lists, never from outside.
int64_t highestKey(fb::Database &db, const QString &table, const QString &column);
// Raises `generator` to `value` when it is below it; otherwise leaves it.
void raiseGeneratorTo(fb::Database &db, const QString &generator, int64_t value);

}  // namespace dav
