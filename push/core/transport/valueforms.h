#pragma once
// The texts the posts carry: every value is a JSON string, numbers and dates
// included, written as the Brazilian workstations write them.

#include "platform/fb/value.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace push {

// A column as the database client shows it: NUMERIC without padding
// ("1500", "12,5"), DOUBLE PRECISION by FloatToStr, DATE dd/mm/yyyy,
// TIMESTAMP dd/mm/yyyy hh:nn:ss, TIME hh:nn:ss, NULL empty, text as stored.
QString databaseText(const fb::Value &value);
// The amount form: at least one integer digit, two decimals, decimal comma,
// no grouping ("1500,00").
QString amountText(text::Currency value);
// dd/mm/yyyy hh:nn:ss, as the workstations write a moment.
QString dateTimeText(const QDateTime &moment);
// dd.mm.yyyy, the day form (also of every date the datasets compare).
QString dayText(const QDate &date);
// yyyy-mm-dd hh:nn:ss.
QString stampText(const QDateTime &moment);

// The Portuguese month name, "janeiro" to "dezembro" for 1 to 12; empty for
// any other number.
QString NomeMes(int n);
}  // namespace push
