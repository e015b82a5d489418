#pragma once
// What the steps of a DAV's save share in their SQL: rows inserted from a
// list of columns, and the best-effort steps whose failures the save
// leaves behind.

#include "platform/fb/error.h"
#include "platform/fb/value.h"

#include <QString>

#include <vector>

namespace fb {
class Transaction;
}

namespace dav {

struct Column {
    const char *name;
    fb::Value value;
};

// INSERT INTO `table` of the columns, each value a parameter.
void insertRow(fb::Transaction &tx, const QString &table, const std::vector<Column> &columns);

// Runs a step whose failure the save ignores (the statement that failed
// leaves no change); an update conflict still has the whole save tried
// again, and a lost connection still fails it.
template <class Step>
void bestEffort(Step &&step)
{
    try {
        step();
    } catch (const fb::Error &e) {
        if (e.isUpdateConflict() || e.isConnectionLost()) throw;
    }
}

}  // namespace dav
