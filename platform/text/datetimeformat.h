#pragma once
// Dates and times as the Brazilian workstations write them: short date
// dd/mm/yyyy, long time hh:mm:ss, whatever locale the process runs under.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace text {

// Delphi date patterns, letters in either case: d dd (day), m mm (month),
// yy yyyy (year), h hh (hour, 0-23), n nn (minute), s ss (second), z zzz
// (millisecond); an "m" or "mm" that follows an hour means minutes
// ("hh:mm:ss"). Text in quotes and every other character ("/", ":", ".",
// "-", blank) is copied. A null date or time formats as an empty text, as a
// NULL date column reads. Throws std::invalid_argument for other letters.
QString FormatDateTime(const QString &pattern, const QDateTime &value);
QString FormatDateTime(const QString &pattern, const QDate &value);  // at midnight
// A time alone sits on the day Delphi counts from, 30/12/1899.
QString FormatDateTime(const QString &pattern, const QTime &value);

QString DateToStr(const QDate &date);  // "dd/mm/yyyy"
QString TimeToStr(const QTime &time);  // "hh:mm:ss"
// The form of a date the suite database keeps as text: "dd.mm.yyyy".
QString dottedDate(const QDate &date);

// Day and month of one or two digits, a four-digit year: "5/3/2026",
// "05/03/2026", blanks around allowed. Throws ConversionError
// "'<text>' is not a valid date".
std::optional<QDate> tryStrToDate(const QString &text);
QDate StrToDate(const QString &text);
// "h:m" or "h:m:s", one or two digits each. Throws ConversionError
// "'<text>' is not a valid time".
std::optional<QTime> tryStrToTime(const QString &text);
QTime StrToTime(const QString &text);
// A date, optionally followed by blanks and a time; local time. Throws
// ConversionError "'<text>' is not a valid date and time".
std::optional<QDateTime> tryStrToDateTime(const QString &text);
QDateTime StrToDateTime(const QString &text);

}  // namespace text
