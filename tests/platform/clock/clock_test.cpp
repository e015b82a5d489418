#include "platform/clock/clock.h"

#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Clock, AnInstalledClockDecidesTodayAndNowUntilItsScopeEnds)
{
    const QDateTime moment(QDate(2026, 3, 5), QTime(23, 59, 30));
    {
        ScopedFakeClock clock(moment);
        EXPECT_EQ(wallclock::today(), QDate(2026, 3, 5));
        EXPECT_EQ(wallclock::currentTime(), QTime(23, 59, 30));

        clock->advanceSecs(45);
        EXPECT_EQ(wallclock::now(), QDateTime(QDate(2026, 3, 6), QTime(0, 0, 15)));

        clock->refuseSetting();
        EXPECT_FALSE(wallclock::setSystemClock(moment.addDays(1)));
        EXPECT_EQ(wallclock::today(), QDate(2026, 3, 6));
        ASSERT_EQ(clock->setRequests().size(), 1u);
        EXPECT_EQ(clock->setRequests().front(), moment.addDays(1));
    }
    EXPECT_LE(qAbs(wallclock::now().secsTo(QDateTime::currentDateTime())), 2) << "the machine's clock is back";
}

// Whether the effective capabilities hold CAP_SYS_TIME.
bool maySetTheMachineClock()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return true;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> CAP_SYS_TIME) & 1u;
    }
    return true;
}

bool dropClockRight()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    data[0].effective &= ~(1u << CAP_SYS_TIME);
    return ::syscall(SYS_capset, &header, data) == 0;
}

TEST(Clock, SettingTheMachineClockWithoutTheRightFailsQuietly)
{
    // In a child that gave the right up first (and checked it is gone), so
    // the machine's clock is never touched whoever runs the tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!dropClockRight() || maySetTheMachineClock()) ::_exit(2);
        ::_exit(wallclock::setSystemClock(QDateTime::currentDateTime().addSecs(3600)) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the clock was set; 2: the right could not be given up";
}

}  // namespace
