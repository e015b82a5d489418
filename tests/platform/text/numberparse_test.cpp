#include "platform/text/numberparse.h"
#include "tests/platform/text/conversion_message.h"
#include "tests/support/printers.h"

#include "platform/text/conversionerror.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using text::Currency;

namespace {

Currency c(const char *dotText) { return *Currency::parse(dotText); }

struct ReadCase {
    const char *text;
    const char *strict;   // StrToCurr, in dot form; nullptr: fails
    const char *shown;    // parseNumber, in dot form; nullptr: fails
};

const ReadCase kReadCases[] = {
    {"1234,56", "1234.56", "1234.56"},
    {" 12,5 ", "12.5", "12.5"},
    {"-0,5", "-0.5", "-0.5"},
    {"+3", "3", "3"},
    {",5", "0.5", "0.5"},
    {"5,", "5", "5"},
    {"0,00015", "0.0002", "0.0002"},
    {"0,00005", "0", "0"},
    {"12345678901234,5678", "12345678901234.5678", "12345678901234.5678"},
    {"1.234,56", nullptr, "1234.56"},
    {"R$ 1.234,56", nullptr, "1234.56"},
    {"R$ -1.234.567,8", nullptr, "-1234567.8"},
    {"8.72", nullptr, "872"},
    {"1.5", nullptr, "15"},
    {"", nullptr, nullptr},
    {"   ", nullptr, nullptr},
    {"R$", nullptr, nullptr},
    {"abc", nullptr, nullptr},
    {"1,2,3", nullptr, nullptr},
    {"12X4", nullptr, nullptr},
    {"1E3", nullptr, nullptr},
    {"--1", nullptr, nullptr},
    {"99999999999999999999", nullptr, nullptr},
    {"\u0661", nullptr, nullptr},  // an Arabic-Indic digit is no digit here
};

TEST(NumberRead, StrictAndShownAmountReaders)
{
    for (const auto &tc : kReadCases) {
        const QString in = QString::fromUtf8(tc.text);
        SCOPED_TRACE(tc.text);
        const auto strict = text::tryStrToCurr(in);
        const auto shown = text::tryParseNumber(in);
        ASSERT_EQ(strict.has_value(), tc.strict != nullptr);
        ASSERT_EQ(shown.has_value(), tc.shown != nullptr);
        if (strict) {
            EXPECT_EQ(*strict, c(tc.strict));
        }
        if (shown) {
            EXPECT_EQ(*shown, c(tc.shown));
        }
    }
}

TEST(NumberRead, AFieldLeftBlankReadsAsZeroOrAsNoAmount)
{
    for (const char *blank : {"", "   ", "\t"}) {
        EXPECT_EQ(text::parseNumberOrZero(blank), Currency()) << blank;
        EXPECT_EQ(text::parseNumberOrNone(blank), std::nullopt) << blank;
    }
    EXPECT_EQ(text::parseNumberOrZero("R$ 1.000,50"), c("1000.5"));
    EXPECT_EQ(text::parseNumberOrNone(" 0,00 "), Currency());
    EXPECT_EQ(conversionMessage([] { text::parseNumberOrZero("1,2,3"); }),
              "'1,2,3' is not a valid floating point value");
    EXPECT_EQ(conversionMessage([] { text::parseNumberOrNone("abc"); }), "'abc' is not a valid floating point value");
}

TEST(NumberRead, FailuresNameTheText)
{
    EXPECT_EQ(conversionMessage([] { text::StrToCurr("1.234,56"); }),
              "'1.234,56' is not a valid floating point value");
    EXPECT_EQ(conversionMessage([] { text::parseNumber("R$ abc"); }), "'R$ abc' is not a valid floating point value");
    EXPECT_EQ(conversionMessage([] { text::StrToFloat("1.5"); }), "'1.5' is not a valid floating point value");
    EXPECT_EQ(conversionMessage([] { text::StrToInt("12X4"); }), "'12X4' is not a valid integer value");
    EXPECT_EQ(text::StrToCurr("7,25"), c("7.25"));
    EXPECT_EQ(text::parseNumber("1.000,00"), c("1000"));
    EXPECT_EQ(text::StrToCurrDef("x", c("7")), c("7"));
    EXPECT_EQ(text::StrToCurrDef("0,5", c("7")), c("0.5"));
}

TEST(NumberRead, FloatingPointUsesTheSameGrammar)
{
    EXPECT_DOUBLE_EQ(text::StrToFloat("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(text::StrToFloat(" +0,1 "), 0.1);
    EXPECT_DOUBLE_EQ(text::StrToFloat("-3"), -3.0);
    EXPECT_THROW(text::StrToFloat("1.5"), text::ConversionError);
    EXPECT_THROW(text::StrToFloat(""), text::ConversionError);
}

TEST(NumberRead, Integers)
{
    EXPECT_EQ(text::StrToInt("42"), 42);
    EXPECT_EQ(text::StrToInt(" -7 "), -7);
    EXPECT_EQ(text::StrToInt("+2147483647"), 2147483647);
    EXPECT_EQ(text::StrToInt("-2147483648"), -2147483647 - 1);
    for (const char *bad : {"", "2147483648", "1,0", "1.0", "0x10", "- 1", "abc"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(text::tryStrToInt(bad).has_value());
    }
    EXPECT_EQ(text::StrToIntDef("abc", 10), 10);
}

TEST(NumberRead, DoublesReadAsMoneyFromTheirShortestDecimal)
{
    const struct {
        double value;
        const char *money;
    } cases[] = {
        // The net value of a coupon item: 10,00 - (1,00 + 0,50) + 0,20 is
        // 8,6999... in binary, which a cut at four decimals would keep.
        {10.0 - (1.0 + 0.5) + 0.2, "8.7"},
        {0.1 + 0.2, "0.3"},
        {-12.34, "-12.34"},
        {2.675, "2.675"},
        {25000000.0, "25000000"},
        {0.00005, "0"},       // half of the fourth decimal: to the even digit
        {0.00015, "0.0002"},
        {0.0, "0"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.money);
        EXPECT_EQ(text::currencyOfDouble(tc.value), c(tc.money));
    }
    for (const double beyond : {1e15, -1e300, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(text::currencyOfDouble(beyond), std::overflow_error);
}

}  // namespace
