#pragma once
// One-call forms for statements run once: prepare, execute and read.

#include "platform/fb/row.h"
#include "platform/fb/value.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fb {

class Transaction;

// Runs a statement without result rows; returns the rows it changed.
uint64_t execute(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
// The first row, or nullopt when there is none.
std::optional<Row> queryOne(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
// The first column of the first row, or nullopt when there is no row (a
// row holding NULL gives a null Value).
std::optional<Value> queryValue(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});
std::vector<Row> queryAll(Transaction &tx, const QString &sql, const std::vector<Value> &params = {});

}  // namespace fb
