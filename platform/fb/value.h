#pragma once
// A value going into a parameter or coming out of a column. Conversions are
// exact or refused: money stays a Currency, dates stay dates.

#include "platform/fb/error.h"
#include "platform/text/currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <variant>

namespace fb {

using ValueVariant = std::variant<std::monostate, int64_t, text::Currency, QString, QDate, QTime, QDateTime,
                                  double, QByteArray>;

class Value : public ValueVariant {
public:
    using ValueVariant::ValueVariant;
    Value() = default;
    // A text literal is text; without this it could as well be bytes.
    Value(const char *utf8) : ValueVariant(QString::fromUtf8(utf8)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }

    // Like a database field of the original programs, a NULL reads as "",
    // 0 or an invalid date; a value of another kind that has no exact
    // conversion throws fb::Error (kind Usage).
    QString asString() const;        // text; integers as decimal digits
    int64_t asInt64() const;         // integers; a Currency without fraction
    text::Currency asCurrency() const;  // exact numerics and integers
    double asDouble() const;         // floating-point columns only
    QDate asDate() const;            // DATE, or the date of a TIMESTAMP
    QTime asTime() const;            // TIME, or the time of a TIMESTAMP
    QDateTime asDateTime() const;    // TIMESTAMP, or a DATE at midnight
    QByteArray asBytes() const;      // binary blobs and OCTETS text

    // The kind of value held, for messages: "null", "integer", "currency", ...
    const char *kindName() const;
};

}  // namespace fb
