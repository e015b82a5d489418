#pragma once
// Fixed-point money: a 64-bit count of ten-thousandths. Every conversion
// into it rounds to the fourth decimal with ties to the even digit, and no
// amount ever passes through a binary floating-point value.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

// GCC's 128-bit integer, named once so -Wpedantic accepts it; products of
// two amounts need it before they are rescaled.
__extension__ typedef __int128 Int128;

class Currency {
public:
    static constexpr int64_t kScale = 10000;
    static constexpr int kDecimals = 4;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
    static constexpr Currency fromUnits(int64_t units) { return Currency(mul(units, kScale)); }
    // value × 10^-decimals (the form of a NUMERIC column or a decimal text);
    // more than four decimals round half to even.
    static Currency fromScaled(int64_t value, int decimals);
    // Plain decimal text with a dot: "-12.5", "0.0001", "12345678901234.5678".
    static std::optional<Currency> parse(std::string_view text);

    constexpr int64_t raw() const { return v_; }
    // The value as an integer of `decimals` places, rounding half to even.
    int64_t toScaled(int decimals) const;
    // Rounded to `decimals` places (0..4), half to even.
    Currency rounded(int decimals) const;
    // Whole units, rounding half to even (Delphi's Round).
    int64_t roundToUnits() const { return toScaled(0); }
    // Whole units toward zero (Delphi's Trunc).
    constexpr int64_t truncToUnits() const { return v_ / kScale; }
    // Plain text with a dot and `decimals` places (no grouping): "1234.50".
    std::string toPlainString(int decimals = kDecimals) const;

    constexpr bool isZero() const { return v_ == 0; }
    constexpr bool isNegative() const { return v_ < 0; }
    constexpr Currency abs() const { return v_ < 0 ? -*this : *this; }

    // Any result beyond the 64-bit range throws std::overflow_error.
    constexpr Currency operator-() const { return Currency(sub(0, v_)); }
    constexpr Currency operator+(Currency o) const { return Currency(add(v_, o.v_)); }
    constexpr Currency operator-(Currency o) const { return Currency(sub(v_, o.v_)); }
    constexpr Currency &operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency &operator-=(Currency o) { return *this = *this - o; }
    constexpr Currency operator*(int64_t n) const { return Currency(mul(v_, n)); }
    // Products and quotients keep four decimals, rounding half to even.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;  // throws std::domain_error on zero
    Currency &operator*=(Currency o) { return *this = *this * o; }
    Currency &operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency &) const = default;

private:
    explicit constexpr Currency(int64_t raw) : v_(raw) {}
    // A wrapped amount would be silently wrong money, so overflow throws.
    [[noreturn]] static void overflow() { throw std::overflow_error("currency value out of range"); }
    static constexpr int64_t add(int64_t a, int64_t b)
    {
        int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) overflow();
        return r;
    }
    static constexpr int64_t sub(int64_t a, int64_t b)
    {
        int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r)) overflow();
        return r;
    }
    static constexpr int64_t mul(int64_t a, int64_t b)
    {
        int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r)) overflow();
        return r;
    }

    int64_t v_ = 0;
};

// 10 to the power `n` (n >= 0).
Int128 pow10(int n);

// Divides with rounding half to even; throws std::domain_error for a zero
// divisor and std::overflow_error for a quotient beyond 64 bits.
int64_t divRoundHalfEven(Int128 numerator, Int128 denominator);
// The same with halves away from zero.
int64_t divRoundHalfAwayFromZero(Int128 numerator, Int128 denominator);

// a × b; throws std::overflow_error beyond 128 bits.
Int128 mulExact(Int128 a, Int128 b);
// An exact value of `decimals` decimals (a product of amounts keeps all of
// theirs: raw × raw has eight) rounded once to `places` places (0..4,
// `places` <= `decimals`), half away from zero: the amount that a pattern of
// `places` decimals shows of the exact value. Throws std::overflow_error
// beyond the range.
Currency roundShown(Int128 scaled, int decimals, int places);

}  // namespace text
