#pragma once
// One-call forms: execute and read in one call. Each SQL text is prepared
// once per attachment and kept (Database::statements()), so that a text run
// again, in this transaction or a later one, is only executed.

#include "platform/fb/row.h"
#include "platform/fb/value.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fb {

class Transaction;

// Runs a statement without result rows. The rows it changed are not asked
// for (executeCount does): through a server that would be a round trip more.
void execute(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
// Runs a statement without result rows; returns the rows it inserted,
// updated or deleted (asking costs a round trip through a server).
uint64_t executeCount(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
// The first row, or nullopt when there is none.
std::optional<Row> queryOne(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
// The first column of the first row, or nullopt when there is no row (a
// row holding NULL gives a null Value).
std::optional<Value> queryValue(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
std::vector<Row> queryAll(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});

}  // namespace fb
