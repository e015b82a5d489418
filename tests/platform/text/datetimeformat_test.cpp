#include "platform/text/datetimeformat.h"
#include "tests/platform/text/conversion_message.h"
#include "tests/support/printers.h"

#include "platform/text/conversionerror.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct PatternCase {
    const char *pattern;
    const char *expected;
};

TEST(FormatDateTime, DelphiPatterns)
{
    const QDateTime at(QDate(2026, 3, 5), QTime(7, 8, 9, 45));
    const PatternCase cases[] = {
        {"dd/mm/yyyy", "05/03/2026"},
        {"dd/MM/yyyy", "05/03/2026"},
        {"MM/dd/yyyy", "03/05/2026"},
        {"dd.mm.yyyy", "05.03.2026"},
        {"dd.mm.yyyy hh:nn:ss", "05.03.2026 07:08:09"},
        {"yyyy-mm-dd", "2026-03-05"},
        {"yyyy-mm-dd hh:nn:ss", "2026-03-05 07:08:09"},
        {"yyyy-mm-dd hh:mm:ss", "2026-03-05 07:08:09"},
        {"dd/mm/yyyy HH:mm:ss", "05/03/2026 07:08:09"},
        {"yymmddhhnnss", "260305070809"},
        {"yyyymmdd", "20260305"},
        {"mmyyyy", "032026"},
        {"d/m/yy", "5/3/26"},
        {"hh:mm", "07:08"},
        {"hh dd mm", "07 05 03"},  // a date letter between ends the "minutes" reading
        {"h:n:s.zzz", "7:8:9.045"},
        {"'Dia' dd \"hh\"", "Dia 05 hh"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.pattern);
        EXPECT_EQ(text::FormatDateTime(QString::fromLatin1(tc.pattern), at), QString::fromLatin1(tc.expected));
    }
}

TEST(FormatDateTime, DatesTimesAndNulls)
{
    EXPECT_EQ(text::DateToStr(QDate(2026, 3, 5)), "05/03/2026");
    EXPECT_EQ(text::DateToStr(QDate(1111, 11, 11)), "11/11/1111");
    EXPECT_EQ(text::TimeToStr(QTime(7, 8, 9)), "07:08:09");
    EXPECT_EQ(text::TimeToStr(QTime(23, 59, 59, 999)), "23:59:59");
    EXPECT_EQ(text::dottedDate(QDate(2026, 3, 5)), "05.03.2026");
    EXPECT_EQ(text::FormatDateTime("dd/mm/yyyy hh:nn", QDate(2026, 3, 5)), "05/03/2026 00:00");
    EXPECT_EQ(text::FormatDateTime("dd/mm/yyyy hh:nn", QTime(13, 5)), "30/12/1899 13:05");
    EXPECT_EQ(text::DateToStr(QDate()), "");
    EXPECT_EQ(text::TimeToStr(QTime()), "");
    EXPECT_EQ(text::FormatDateTime("dd/mm/yyyy", QDateTime()), "");
    for (const char *pattern : {"dddd", "mmm", "hh:nn ampm", "zz", "c"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(text::FormatDateTime(QString::fromLatin1(pattern), QDate(2026, 3, 5)), std::invalid_argument);
    }
}

TEST(StrToDate, ReadsTheShortDateOnly)
{
    EXPECT_EQ(text::StrToDate("05/03/2026"), QDate(2026, 3, 5));
    EXPECT_EQ(text::StrToDate("5/3/2026"), QDate(2026, 3, 5));
    EXPECT_EQ(text::StrToDate(" 29/02/2024 "), QDate(2024, 2, 29));
    EXPECT_EQ(text::StrToDate("11/11/1111"), QDate(1111, 11, 11));
    for (const char *bad : {"", "  /  /    ", "31/02/2026", "29/02/2025", "05.03.2026", "2026-03-05", "05/03/26",
                            "05/13/2026", "005/03/2026", "05/03/2026 10:00", "5 /3/2026"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(text::tryStrToDate(bad).has_value());
    }
    EXPECT_EQ(conversionMessage([] { text::StrToDate("31/02/2026"); }), "'31/02/2026' is not a valid date");
}

TEST(StrToDate, ReadsBackEveryDayItWrites)
{
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        ASSERT_EQ(text::StrToDate(text::DateToStr(d)), d) << text::DateToStr(d).toStdString();
}

TEST(StrToTime, ReadsHoursMinutesAndOptionalSeconds)
{
    EXPECT_EQ(text::StrToTime("01:30"), QTime(1, 30));
    EXPECT_EQ(text::StrToTime("7:08:09"), QTime(7, 8, 9));
    EXPECT_EQ(text::StrToTime("23:59:59"), QTime(23, 59, 59));
    for (const char *bad : {"", "24:00", "12:60", "12:00:60", "12", "12:00:00:00", "12.30"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(text::tryStrToTime(bad).has_value());
    }
    EXPECT_EQ(conversionMessage([] { text::StrToTime("25:00"); }), "'25:00' is not a valid time");
}

TEST(StrToDateTime, ReadsADateWithAnOptionalTime)
{
    EXPECT_EQ(text::StrToDateTime("05/03/2026 14:07:30"), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 30)));
    EXPECT_EQ(text::StrToDateTime("05/03/2026"), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    for (const char *bad : {"05/03/2026 25:00:00", "31/04/2026 10:00", "14:07:30", "05/03/202614:07"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(text::tryStrToDateTime(bad).has_value());
    }
    EXPECT_EQ(conversionMessage([] { text::StrToDateTime("x"); }), "'x' is not a valid date and time");
}

}  // namespace
