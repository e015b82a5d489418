#include "platform/text/currency.h"

#include <stdexcept>

namespace text {

Int128 pow10(int n)
{
    Int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

namespace {

// A product, quotient or rescaled value beyond the 64-bit range is an error,
// never a wrapped amount.
int64_t narrow(Int128 v)
{
    if (v > INT64_MAX || v < INT64_MIN) throw std::overflow_error("currency value out of range");
    return static_cast<int64_t>(v);
}
}  // namespace

int64_t divRoundHalfEven(Int128 num, Int128 den)
{
    if (den == 0) throw std::domain_error("division by zero");
    if (den < 0) { num = -num; den = -den; }
    Int128 q = num / den;
    Int128 r = num % den;
    if (r != 0) {
        Int128 twice = (r < 0 ? -r : r) * 2;
        if (twice > den || (twice == den && (q % 2 != 0))) q += (num < 0 ? -1 : 1);
    }
    return narrow(q);
}

int64_t divRoundHalfAwayFromZero(Int128 num, Int128 den)
{
    if (den == 0) throw std::domain_error("division by zero");
    if (den < 0) { num = -num; den = -den; }
    Int128 q = num / den;
    const Int128 r = num % den;
    if ((r < 0 ? -r : r) * 2 >= den) q += (num < 0 ? -1 : 1);
    return narrow(q);
}

Int128 mulExact(Int128 a, Int128 b)
{
    Int128 product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("currency value out of range");
    return product;
}

Currency roundShown(Int128 scaled, int decimals, int places)
{
    return Currency::fromScaled(divRoundHalfAwayFromZero(scaled, pow10(decimals - places)), places);
}

Currency Currency::fromScaled(int64_t value, int decimals)
{
    if (decimals <= kDecimals) return Currency(narrow(value * pow10(kDecimals - decimals)));
    return Currency(divRoundHalfEven(value, pow10(decimals - kDecimals)));
}

std::optional<Currency> Currency::parse(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    // Digits past the fourth decimal only decide the rounding: the first of
    // them and whether any later one is not zero.
    Int128 units = 0;
    int decimals = 0, firstDropped = -1;
    bool seenDot = false, seenDigit = false, laterNonZero = false;
    for (char c : s) {
        if (c == '.' && !seenDot) {
            seenDot = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (!seenDot || decimals < kDecimals) {
                units = units * 10 + (c - '0');
                if (units > Int128(INT64_MAX) * kScale) return std::nullopt;
                if (seenDot) ++decimals;
            } else if (firstDropped < 0) {
                firstDropped = c - '0';
            } else {
                laterNonZero = laterNonZero || c != '0';
            }
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    units *= pow10(kDecimals - decimals);
    if (firstDropped > 5 || (firstDropped == 5 && (laterNonZero || units % 2 != 0))) ++units;
    if (neg) units = -units;
    if (units > INT64_MAX || units < INT64_MIN) return std::nullopt;
    return Currency(static_cast<int64_t>(units));
}

int64_t Currency::toScaled(int decimals) const
{
    if (decimals >= kDecimals) return narrow(v_ * pow10(decimals - kDecimals));
    return divRoundHalfEven(v_, pow10(kDecimals - decimals));
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= kDecimals) return *this;
    return Currency(narrow(toScaled(decimals) * pow10(kDecimals - decimals)));
}

std::string Currency::toPlainString(int decimals) const
{
    int64_t scaled = toScaled(decimals);
    bool neg = scaled < 0;
    uint64_t mag = neg ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(mag % 10)));
        mag /= 10;
    } while (mag > 0);
    if (decimals > 0) {
        while (static_cast<int>(digits.size()) <= decimals) digits.insert(digits.begin(), '0');
        digits.insert(digits.end() - decimals, '.');
    }
    return neg ? "-" + digits : digits;
}

Currency Currency::operator*(Currency o) const
{
    return Currency(divRoundHalfEven(static_cast<Int128>(v_) * o.v_, kScale));
}

Currency Currency::operator/(Currency o) const
{
    return Currency(divRoundHalfEven(static_cast<Int128>(v_) * kScale, o.v_));
}

}  // namespace text
