#pragma once
// Rows of the SINTEGRA database written from a terminal's records: the
// values of named columns, a record's fields copied into the columns of the
// same name, and the add-or-change of one row. Money goes into the
// database's DOUBLE PRECISION columns as an exact decimal that the server
// converts, never through a double of ours, and comes out of them as the
// money the double stands for.

#include "platform/fb/value.h"
#include "platform/pdvtables/table.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fb {
class Transaction;
}

namespace escriba {

struct ColumnValue {
    QString column;
    fb::Value value;
};
using ColumnValues = std::vector<ColumnValue>;

// The record's fields as the values of the columns of the same name (any
// case) in `columns`, times as "hh:mm:ss" texts; the fields named in
// `skipped` are left out. Throws std::runtime_error naming the field and
// `table` when a field has no column there.
ColumnValues copiedByName(const pdv::Record &record, const QStringList &columns, const QString &table,
                          const QStringList &skipped = {});

// Gives the column that value, in place of the one it had.
void setColumn(ColumnValues &values, const QString &column, fb::Value value);
// The column's value; null when it has none.
fb::Value columnValue(const ColumnValues &values, const QString &column);

// An amount of a DOUBLE PRECISION column as money; a null one is 0.
text::Currency amountOf(const fb::Value &value);

void insertRow(fb::Transaction &tx, const QString &table, const ColumnValues &values);
// Changes the rows that `keys` find; how many.
uint64_t updateRows(fb::Transaction &tx, const QString &table, const ColumnValues &keys, const ColumnValues &values);
// Deletes the rows that `keys` find.
void deleteRows(fb::Transaction &tx, const QString &table, const ColumnValues &keys);
// Changes the row that `keys` find, or adds one with the keys and the values.
void upsertRow(fb::Transaction &tx, const QString &table, const ColumnValues &keys, const ColumnValues &values);

}  // namespace escriba
