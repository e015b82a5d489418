#pragma once
// Number texts as the Brazilian workstations show them: decimal comma and
// "." thousands grouping, whatever locale the process runs under.

#include "platform/text/currency.h"

#include <QString>

#include <concepts>
#include <cstdint>

namespace text {

// Delphi format patterns: "0" a digit that is always shown, "#" a digit
// shown only when significant, "." the decimal point, "," anywhere turns on
// grouping by thousands ("#,##0.00" -> "1.234,50"). The value is rounded to
// the pattern's decimals half away from zero, as Delphi rounds the decimal
// digits it shows (only conversions into Currency round ties to even): 0.125
// with "0.00" shows "0,13". A value that rounds to zero shows no sign, as in
// current Delphi ("0,00", not "-0,00"). Throws std::invalid_argument for any
// other pattern character.
QString FormatFloat(const QString &pattern, Currency value);
QString formatInteger(const QString &pattern, int64_t value);
template <std::integral Int>
QString FormatFloat(const QString &pattern, Int value)
{
    return formatInteger(pattern, static_cast<int64_t>(value));
}
// For values the database keeps as DOUBLE PRECISION (rates, statistics);
// the value is taken at the shortest decimal that reads back as the same
// double ("2.675", not its binary neighbour below). Not for money.
QString FormatFloat(const QString &pattern, double value);

// Money as the screens, grids and printouts show it, thousands grouped:
// "1.234,50".
inline const QString kMoneyPattern = QStringLiteral("#,##0.00");
// Two decimals without grouping, as amount fields, percentages and payloads
// write them: "1234,50".
inline const QString kPlainDecimalPattern = QStringLiteral("###0.00");
QString moneyText(Currency value);

// Shortest decimal form, no grouping: 10 -> "10", 12.5 -> "12,5",
// -0.0001 -> "-0,0001".
QString CurrToStr(Currency value);
// Shortest form with up to 15 significant digits, decimal comma; beyond
// 15 integer digits or below 0.00001 in scientific form ("1E20", "1,5E-7").
// Like FormatFloat on a double, a NaN or infinity reads "NAN", "INF", "-INF".
QString FloatToStr(double value);

}  // namespace text
