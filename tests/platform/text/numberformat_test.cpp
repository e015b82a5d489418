#include "platform/text/numberformat.h"
#include "tests/support/printers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

using text::Currency;

namespace {

Currency c(const char *dotText) { return *Currency::parse(dotText); }

struct FormatCase {
    const char *pattern;
    const char *value;
    const char *expected;
};

// Ties round away from zero here, unlike the conversions into Currency.
const FormatCase kFormatCases[] = {
    {"####0.00", "1234.5", "1234,50"},
    {"####0.00", "-1234.5", "-1234,50"},
    {"####0.00", "0", "0,00"},
    {"####0.00", "0.125", "0,13"},
    {"####0.00", "-0.125", "-0,13"},
    {"####0.00", "0.005", "0,01"},
    {"####0.00", "0.0049", "0,00"},
    {"####0.00", "-0.0049", "0,00"},
    {"####0.00", "123456.785", "123456,79"},
    {"#,##0.00", "1234567.891", "1.234.567,89"},
    {"#,##0.00", "999.995", "1.000,00"},
    {"#,##0.00", "-1000", "-1.000,00"},
    {"#,##0.00", "100", "100,00"},
    {"#,##0.00", "0.5", "0,50"},
    {"#,##0.00", "12345678901234.5678", "12.345.678.901.234,57"},
    {"#,##0.00", "-922337203685477.5808", "-922.337.203.685.477,58"},
    {"###0.000", "1.2345", "1,235"},
    {"###0.000", "-1.2345", "-1,235"},
    {"###0.000", "1000", "1000,000"},
    {"#,##0.000", "1000.25", "1.000,250"},
    {"###,###,##0.000", "0.25", "0,250"},
    {"##0.000", "-0.0005", "-0,001"},
    {"####0", "2.5", "3"},
    {"####0", "-2.5", "-3"},
    {"####0", "3.5", "4"},
    {"####0", "0.4999", "0"},
    {"####0", "-0.4", "0"},
    {"####0", "123456", "123456"},
    {"###,###,##0.00", "12345678.9", "12.345.678,90"},
    {"###,###,##0.00", "123", "123,00"},
    {"###,###,###0.00", "1234", "1.234,00"},
    {"####0.0000", "0.0001", "0,0001"},
    {"###0.000000", "12.3456", "12,345600"},
    {"0.00", "0.999", "1,00"},
    {"##0.00", "-0.5", "-0,50"},
    {"#,##0", "1234567", "1.234.567"},
    {"0000", "12", "0012"},
    {"0.##", "1.5", "1,5"},
    {"0.##", "1", "1"},
    {"#.##", "0.5", ",5"},
    {"#", "0", ""},
};

TEST(FormatFloat, CurrencyFollowsThePattern)
{
    for (const auto &tc : kFormatCases) {
        SCOPED_TRACE(std::string(tc.pattern) + " " + tc.value);
        EXPECT_EQ(text::FormatFloat(QString::fromLatin1(tc.pattern), c(tc.value)), QString::fromLatin1(tc.expected));
    }
}

TEST(FormatFloat, IntegersAndDoublesFollowTheSameRules)
{
    EXPECT_EQ(text::FormatFloat("0000", 12), "0012");
    EXPECT_EQ(text::FormatFloat("#,##0", int64_t{-1234567}), "-1.234.567");
    EXPECT_EQ(text::FormatFloat("###0.000", 5), "5,000");
    EXPECT_EQ(text::FormatFloat("#,##0", std::numeric_limits<int64_t>::min()), "-9.223.372.036.854.775.808");

    EXPECT_EQ(text::FormatFloat("###0.00", 2.675), "2,68");
    EXPECT_EQ(text::FormatFloat("###0.00", 10.0 / 30), "0,33");
    EXPECT_EQ(text::FormatFloat("#,##0.00", 1e20), "100.000.000.000.000.000.000,00");
    EXPECT_EQ(text::FormatFloat("0.00", 1e-7), "0,00");
    EXPECT_EQ(text::FormatFloat("0.00", -0.0), "0,00");
    EXPECT_EQ(text::FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(FormatFloat, RejectsPatternsItDoesNotKnow)
{
    for (const char *pattern : {"", "0.00E+00", "R$ 0.00", "0.0.0", "#,##0.00;(#,##0.00)"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(text::FormatFloat(QString::fromLatin1(pattern), c("1")), std::invalid_argument);
    }
}

TEST(CurrToStr, ShowsTheShortestDecimalForm)
{
    EXPECT_EQ(text::CurrToStr(c("12.5")), "12,5");
    EXPECT_EQ(text::CurrToStr(c("10")), "10");
    EXPECT_EQ(text::CurrToStr(c("150.50")), "150,5");
    EXPECT_EQ(text::CurrToStr(c("-0.0001")), "-0,0001");
    EXPECT_EQ(text::CurrToStr(c("0")), "0");
    EXPECT_EQ(text::CurrToStr(c("1234.5678")), "1234,5678");
}

TEST(FloatToStr, ShowsFifteenSignificantDigitsAndScientificBeyond)
{
    EXPECT_EQ(text::FloatToStr(150.5), "150,5");
    EXPECT_EQ(text::FloatToStr(-2), "-2");
    EXPECT_EQ(text::FloatToStr(10.0 / 30), "0,333333333333333");
    EXPECT_EQ(text::FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(text::FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(text::FloatToStr(1e15), "1E15");
    EXPECT_EQ(text::FloatToStr(1e20), "1E20");
    EXPECT_EQ(text::FloatToStr(0.00001), "0,00001");
    EXPECT_EQ(text::FloatToStr(-1.5e-7), "-1,5E-7");
    EXPECT_EQ(text::FloatToStr(0.0), "0");
    EXPECT_EQ(text::FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatFloat, IgnoresTheDefaultLocale)
{
    const QLocale saved;
    const QLocale others[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::German, QLocale::Switzerland)};
    for (const QLocale &locale : others) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_EQ(text::FormatFloat("#,##0.00", c("1234.5")), "1.234,50");
        EXPECT_EQ(text::FloatToStr(0.5), "0,5");
    }
    QLocale::setDefault(saved);
}

}  // namespace
