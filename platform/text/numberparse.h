#pragma once
// Reading number texts the way the workstations write them: decimal comma,
// no thousands separator unless the reader removes it first.

#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace text {

// Blanks around, an optional sign, digits with at most one decimal comma:
// " -12,5 ", ",5", "1234". A "." anywhere fails, as does an empty text.
// More than four decimals round half to even.
std::optional<Currency> tryStrToCurr(const QString &text);
// Throws ConversionError "'<text>' is not a valid floating point value".
Currency StrToCurr(const QString &text);
inline Currency StrToCurrDef(const QString &text, Currency fallback)
{
    return tryStrToCurr(text).value_or(fallback);
}

// Reader of an amount that was shown to the user: drops the "R$" prefix,
// blanks and every "." (thousands separator), then reads it as StrToCurr
// does: "R$ 1.234,56" -> 1234.56. Throws ConversionError naming the
// original text.
std::optional<Currency> tryParseNumber(const QString &text);
Currency parseNumber(const QString &text);
// An amount field that may be left blank (nothing but blanks): read as 0,
// or as no amount; any other text as parseNumber reads it.
Currency parseNumberOrZero(const QString &text);
std::optional<Currency> parseNumberOrNone(const QString &text);

// The same grammar into a binary floating-point value, for the rates and
// quantities the database keeps as DOUBLE PRECISION (never for money).
double StrToFloat(const QString &text);

// An amount the database keeps as DOUBLE PRECISION (the terminals' tables),
// read as money: the shortest decimal that reads back as the same double,
// rounded to four decimals half to even, so 8.7 gives 8,70 and not the
// 8,6999... that the binary value holds. Throws std::overflow_error for a
// value that is not finite or lies beyond the money range.
Currency currencyOfDouble(double value);

// Blanks around, an optional sign and decimal digits within the 32-bit range.
// Throws ConversionError "'<text>' is not a valid integer value".
std::optional<int> tryStrToInt(const QString &text);
int StrToInt(const QString &text);
inline int StrToIntDef(const QString &text, int fallback) { return tryStrToInt(text).value_or(fallback); }

}  // namespace text
