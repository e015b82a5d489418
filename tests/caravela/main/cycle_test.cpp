// The rules of the synchronisation cycle: which ticks the shop's hours
// allow, and the stamps that say how far a synchronisation reached.
#include "caravela/core/cycle/stamp.h"
#include "caravela/core/cycle/tick.h"
#include "tests/caravela/support/moments.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace caravela;

TEST(TickMode, FollowsTheShopsHours)
{
    const struct {
        QDateTime moment;
        TickMode mode;
    } rows[] = {
        {maio2024(12, 10, 0), TickMode::Paused},        {maio2024(12, 3, 0), TickMode::Paused},
        {maio2024(11, 14, 0, 0), TickMode::Working},    {maio2024(11, 14, 0, 1), TickMode::Paused},
        {maio2024(11, 22, 30), TickMode::Paused},       {maio2024(11, 5, 59), TickMode::Night},
        {maio2024(13, 6, 0, 0), TickMode::Night},       {maio2024(13, 5, 59), TickMode::Night},
        {maio2024(13, 20, 0, 0), TickMode::Night},      {maio2024(13, 22, 30), TickMode::Night},
        {maio2024(13, 6, 5), TickMode::Working},        {maio2024(13, 19, 59, 59), TickMode::Working},
        {maio2024(13, 6, 0, 1), TickMode::Working},
    };
    for (const auto &row : rows)
        EXPECT_EQ(tickModeAt(row.moment), row.mode) << row.moment.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(tickModeAt(QDateTime(QDate(2024, 5, 13), QTime(6, 0, 0, 500))), TickMode::Night) << "to the second";
}

TEST(Stamp, IsReadDayFirstUnlessItsFirstFieldHasFourDigits)
{
    const struct {
        const char *stamp;
        QDateTime moment;
    } readable[] = {
        {"2024-05-10 14:22:05", maio2024(10, 14, 22, 5)},
        {"10/05/2024 14:22:05", maio2024(10, 14, 22, 5)},
        {"10.05.2024 14:22:05", maio2024(10, 14, 22, 5)},
        {"2024.05.10 14:22", maio2024(10, 14, 22)},
        {" 10-5-2024 ", maio2024(10, 0, 0)},
        {"01.01.1001 01:00:00", QDateTime(QDate(1001, 1, 1), QTime(1, 0))},
    };
    for (const auto &row : readable) EXPECT_EQ(parseStamp(QString::fromUtf8(row.stamp)), row.moment) << row.stamp;
    for (const char *unreadable : {"", "0", "ontem", "31/02/2024 10:00:00", "10/05/24 10:00:00", "2024-05-10 25:00:00",
                                   "2024-05-10T14:22:05", "10/05/2024 14:22:05 x"})
        EXPECT_EQ(parseStamp(QString::fromUtf8(unreadable)), std::nullopt) << unreadable;

    EXPECT_EQ(stampYearFirst(maio2024(8, 1, 0)), QStringLiteral("2024-05-08 01:00:00"));
}

}  // namespace
