#include "platform/text/currency.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using text::Currency;

namespace {

Currency c(const char *dotText)
{
    const auto v = Currency::parse(dotText);
    if (!v) throw std::invalid_argument(dotText);
    return *v;
}

struct ParseCase {
    const char *text;
    std::optional<int64_t> raw;
};

TEST(CurrencyParse, RoundsBeyondFourDecimalsTiesToEvenAndRejectsWhatIsNoNumber)
{
    const ParseCase cases[] = {
        {"12.5", 125000},
        {" -0.5 ", -5000},
        {"+3", 30000},
        {".5", 5000},
        {"0.00005", 0},        // tie, 0 is even
        {"0.00015", 2},        // tie, up to the even 2
        {"0.000150001", 2},
        {"0.000149999", 1},
        {"-0.00025", -2},
        {"-0.00035", -4},
        {"1.000050000000000000000000000000000000000000001", 10001},
        {"12345678901234.5678", 123456789012345678},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", std::nullopt},
        {"99999999999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"12X4", std::nullopt},
    };
    for (const auto &tc : cases) {
        const auto v = Currency::parse(tc.text);
        SCOPED_TRACE(tc.text);
        ASSERT_EQ(v.has_value(), tc.raw.has_value());
        if (v) {
            EXPECT_EQ(v->raw(), *tc.raw);
        }
    }
}

TEST(CurrencyArithmetic, ProductsAndQuotientsKeepFourDecimalsTiesToEven)
{
    EXPECT_EQ(c("0.0001") * c("0.5"), c("0"));
    EXPECT_EQ(c("0.0003") * c("0.5"), c("0.0002"));
    EXPECT_EQ(c("-0.0003") * c("0.5"), c("-0.0002"));
    EXPECT_EQ(c("1.25") * c("3.333"), c("4.1662"));  // 4.16625, tie to even
    EXPECT_EQ(c("10") / c("3"), c("3.3333"));
    EXPECT_EQ(c("2") / c("3"), c("0.6667"));
    EXPECT_EQ(c("-2") / c("3"), c("-0.6667"));
    // A scale label of 2,18 at 8,72 per kilo weighs 0,2500.
    EXPECT_EQ(c("2.18") * Currency::fromUnits(1) / c("8.72"), c("0.25"));
    EXPECT_EQ(c("12345678901234.5678") + c("0.0001") - c("0.5678"), c("12345678901234.0001"));
}

TEST(CurrencyArithmetic, FailuresAreReportedNotWrapped)
{
    EXPECT_THROW(c("1") / Currency(), std::domain_error);
    EXPECT_THROW(Currency::fromUnits(900000000000000) * c("10"), std::overflow_error);
    EXPECT_THROW(c("900000000000000") / c("0.1"), std::overflow_error);
    EXPECT_THROW(Currency::fromScaled(INT64_MAX, 0), std::overflow_error);
    const Currency top = Currency::fromRaw(INT64_MAX), bottom = Currency::fromRaw(INT64_MIN);
    EXPECT_THROW(top + Currency::fromRaw(1), std::overflow_error);
    EXPECT_THROW(bottom - Currency::fromRaw(1), std::overflow_error);
    EXPECT_THROW(-bottom, std::overflow_error);
    EXPECT_THROW(bottom.abs(), std::overflow_error);
    EXPECT_THROW(top * int64_t{2}, std::overflow_error);
    EXPECT_THROW(Currency::fromUnits(INT64_MAX / 1000), std::overflow_error);
    Currency total = top;
    EXPECT_THROW(total += Currency::fromRaw(1), std::overflow_error);
    EXPECT_EQ(total, top);
}

TEST(CurrencyRounding, RoundsHalfToEvenAndTruncatesTowardZero)
{
    EXPECT_EQ(c("0.125").rounded(2), c("0.12"));
    EXPECT_EQ(c("0.135").rounded(2), c("0.14"));
    EXPECT_EQ(c("-0.125").rounded(2), c("-0.12"));
    EXPECT_EQ(c("0.1251").rounded(2), c("0.13"));
    EXPECT_EQ(c("2.5").roundToUnits(), 2);
    EXPECT_EQ(c("3.5").roundToUnits(), 4);
    EXPECT_EQ(c("-2.5").roundToUnits(), -2);
    EXPECT_EQ(c("-2.7").truncToUnits(), -2);
    EXPECT_EQ(Currency::fromScaled(123455, 5), c("1.2346"));
    EXPECT_EQ(Currency::fromScaled(123465, 5), c("1.2346"));
    EXPECT_EQ(Currency::fromScaled(-12345, 2), c("-123.45"));
}

TEST(CurrencyRounding, AnExactValueIsRoundedOnceAsItIsShown)
{
    // 0,112 × 19,99 × 0,9 = 2,014992 (fourteen decimals as raw × raw × percent raw).
    const text::Int128 exact = text::mulExact(text::Int128(c("0.112").raw()) * c("19.99").raw(), 900000);
    EXPECT_EQ(text::roundShown(exact, 14, 2), c("2.01"));
    EXPECT_EQ(text::roundShown(125, 4, 2), c("0.01")) << "a shown half goes away from zero";
    EXPECT_EQ(text::roundShown(-125, 4, 2), c("-0.01"));
    EXPECT_EQ(text::roundShown(124999, 7, 2), c("0.01"));
    EXPECT_EQ(text::divRoundHalfAwayFromZero(5, 2), 3);
    EXPECT_EQ(text::divRoundHalfAwayFromZero(-5, 2), -3);
    EXPECT_EQ(text::divRoundHalfAwayFromZero(7, -2), -4);
    EXPECT_THROW(text::divRoundHalfAwayFromZero(1, 0), std::domain_error);
    EXPECT_THROW(text::mulExact(text::Int128(INT64_MAX) * INT64_MAX, 4), std::overflow_error);
    EXPECT_THROW(text::roundShown(text::Int128(INT64_MAX) * 1000, 4, 2), std::overflow_error);
}

TEST(CurrencyText, PlainTextRoundTripsTheExtremes)
{
    EXPECT_EQ(c("12345678901234.5678").toPlainString(), "12345678901234.5678");
    EXPECT_EQ(c("12345678901234.5678").toPlainString(2), "12345678901234.57");
    EXPECT_EQ(c("-0.05").toPlainString(2), "-0.05");
    EXPECT_EQ(c("-0.005").toPlainString(2), "0.00");
    EXPECT_EQ(Currency::fromRaw(INT64_MIN).toPlainString(), "-922337203685477.5808");
}

}  // namespace
