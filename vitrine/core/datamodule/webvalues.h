#pragma once
// The values of a store's rows as the bridge takes them (amounts through
// decimalDe, from the exact decimal texts of their columns): whole numbers,
// dates as dates, texts as the server sent them, and cells as a grid shows
// them.

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

namespace vitrine {

// A whole number, nullopt for null or a text that is no whole number.
std::optional<int64_t> inteiroWeb(const QVariant &value);
// The day of a DATE or DATETIME column; an invalid date for null.
QDate dataWeb(const QVariant &value);
// The moment of a DATETIME column (a DATE's at midnight); invalid for null.
QDateTime momentoWeb(const QVariant &value);
// The column `campo` of `row` as text (empty for null).
QString textoWeb(const QSqlRecord &row, const QString &campo);

// A cell as the order grids show it: amounts with a decimal comma and no
// trailing zeros, moments as dd/mm/yyyy hh:nn:ss (the day alone at
// midnight), other values as they are, null as nothing.
QString celulaWeb(const QSqlField &field);

}  // namespace vitrine
