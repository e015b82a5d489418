#pragma once
// What the writers of the suite's rows share in their SQL: a row inserted
// from a list of columns, and the best-effort steps whose failures a unit
// of work leaves behind. Each program keeps its own column lists.

#include "platform/fb/error.h"
#include "platform/fb/value.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace fb {
class Transaction;
}

namespace shared {

// A column of an insert and its value; a null value is a column named in
// the statement that receives none, unlike a column left out of it.
struct Column {
    QString name;
    fb::Value value;
};

// INSERT INTO `table` of the columns, each value a parameter. The table and
// column names come from the programs' own lists, never from outside.
void insertRow(fb::Transaction &tx, const QString &table, const std::vector<Column> &columns);

// Runs a step whose failure the unit of work passes over (the statement
// that failed leaves no change) and answers the failure's message, nullopt
// when the step went through. An update conflict still has the whole unit
// tried again, and a lost connection still fails it.
template <class Step>
std::optional<QString> bestEffort(Step &&step)
{
    try {
        step();
    } catch (const fb::Error &e) {
        if (e.isUpdateConflict() || e.isConnectionLost()) throw;
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

}  // namespace shared
