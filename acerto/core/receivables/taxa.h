#pragma once
// An interest rate in percent, kept as the decimal it shows ("0,0333"), so
// that the interest of a receivable is computed in decimal and never passes
// through a binary floating-point value.

#include "platform/text/currency.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace acerto {

class Taxa {
public:
    Taxa() = default;
    // The rate the company row keeps (four decimals).
    static Taxa fromCurrency(text::Currency rate);
    // A typed rate: blanks around, an optional sign, digits with at most one
    // decimal comma ("1", "1,5", ",75"); at most 18 significant digits and
    // 18 decimals. nullopt for anything else, an empty text included.
    static std::optional<Taxa> parse(const QString &text);

    // The rate divided by `divisor` (not 0), to 15 significant digits,
    // halves to even: the monthly rate's daily share shows as 1/30 does
    // ("0,0333333333333333").
    Taxa dividedBy(int divisor) const;
    // 1 + days x rate / 100, kept with four decimals (halves to even): the
    // factor of simple interest over `days` days (negative before the due date).
    text::Currency factor(int64_t days) const;
    // Rounded to `decimals` places (0..4), halves away from zero, as a
    // number mask shows it.
    text::Currency rounded(int decimals) const;

    bool isNegative() const { return digits_ < 0; }

    // Shortest decimal form, decimal comma: "0,0333", "1", "-2,5".
    QString toString() const;

    bool operator==(const Taxa &) const = default;

private:
    Taxa(int64_t digits, int scale);

    int64_t digits_ = 0;  // value = digits_ x 10^-scale_, without trailing zeros
    int scale_ = 0;
};

// `value` rounded to `decimals` places (0..4), halves away from zero.
text::Currency roundHalfAwayFromZero(text::Currency value, int decimals);

}  // namespace acerto
