#include "escriba/core/pdvimport/sintegrarows.h"

#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"

#include <stdexcept>

namespace escriba {

namespace {

QString placeholder(const fb::Value &value)
{
    return std::holds_alternative<text::Currency>(value) ? QStringLiteral("CAST(? AS NUMERIC(18,4))")
                                                         : QStringLiteral("?");
}

// "A = ?, B = CAST(...)" or "A = ? AND B = ?", with the values in that order.
QString assignments(const ColumnValues &values, const QString &separator, std::vector<fb::Value> &params)
{
    QStringList terms;
    for (const ColumnValue &each : values) {
        terms << each.column + QStringLiteral(" = ") + placeholder(each.value);
        params.push_back(each.value);
    }
    return terms.join(separator);
}

}  // namespace

ColumnValues copiedByName(const pdv::Record &record, const QStringList &columns, const QString &table,
                          const QStringList &skipped)
{
    ColumnValues values;
    for (qsizetype i = 0; i < record.fieldNames().size(); ++i) {
        const QString &field = record.fieldNames()[i];
        if (skipped.contains(field, Qt::CaseInsensitive)) continue;
        const qsizetype column = columns.indexOf(field.toUpper());
        if (column < 0)
            throw std::runtime_error(
                QStringLiteral("O campo %1 do terminal não tem coluna em %2").arg(field, table).toStdString());
        const fb::Value &value = record.value(field);
        if (const auto *time = std::get_if<QTime>(&value))
            values.push_back({columns[column], text::TimeToStr(*time)});
        else
            values.push_back({columns[column], value});
    }
    return values;
}

void setColumn(ColumnValues &values, const QString &column, fb::Value value)
{
    for (ColumnValue &each : values) {
        if (each.column.compare(column, Qt::CaseInsensitive) == 0) {
            each.value = std::move(value);
            return;
        }
    }
    values.push_back({column, std::move(value)});
}

fb::Value columnValue(const ColumnValues &values, const QString &column)
{
    for (const ColumnValue &each : values) {
        if (each.column.compare(column, Qt::CaseInsensitive) == 0) return each.value;
    }
    return {};
}

text::Currency amountOf(const fb::Value &value) { return text::currencyOfDouble(value.asDouble()); }

void insertRow(fb::Transaction &tx, const QString &table, const ColumnValues &values)
{
    QStringList names;
    QStringList marks;
    std::vector<fb::Value> params;
    for (const ColumnValue &each : values) {
        names << each.column;
        marks << placeholder(each.value);
        params.push_back(each.value);
    }
    fb::execute(tx, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u", "), marks.join(u", ")),
                params);
}

uint64_t updateRows(fb::Transaction &tx, const QString &table, const ColumnValues &keys, const ColumnValues &values)
{
    std::vector<fb::Value> params;
    const QString set = assignments(values, QStringLiteral(", "), params);
    const QString where = assignments(keys, QStringLiteral(" AND "), params);
    return fb::executeCount(tx, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, set, where), params);
}

void deleteRows(fb::Transaction &tx, const QString &table, const ColumnValues &keys)
{
    std::vector<fb::Value> params;
    const QString where = assignments(keys, QStringLiteral(" AND "), params);
    fb::execute(tx, QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), params);
}

void upsertRow(fb::Transaction &tx, const QString &table, const ColumnValues &keys, const ColumnValues &values)
{
    if (updateRows(tx, table, keys, values) > 0) return;
    ColumnValues row = values;
    for (const ColumnValue &key : keys) setColumn(row, key.column, key.value);
    insertRow(tx, table, row);
}

}  // namespace escriba
