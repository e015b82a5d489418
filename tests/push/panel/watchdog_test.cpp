// The watchdog: its minutes, the day of the last push read by position,
// and the one start of a listed minute while the service is installed and
// not running; the window's Memo shows what the start said.
#include "push/core/mensageiro/watchdog.h"
#include "push/ui/mainwindow/pages/configgestao.h"
#include "tests/push/panel/panel_fixture.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

const QString kOntem = QStringLiteral("2026-03-04 18:40:12");
const QString kHoje = QStringLiteral("2026-03-05 09:12:00");

QDateTime at(int minute, int second = 0)
{
    return QDateTime(kQuinta10h.date(), QTime(10, minute, second));
}

class Watchdog : public PanelTest {
protected:
    // One tick of the timer at `moment`, its check waited for.
    void tick(const QDateTime &moment)
    {
        clock().setNow(moment);
        window->Timer1Timer();
        ASSERT_TRUE(processUntil([&] { return idle(); }));
    }
    int starts(const service::FakeServiceControl &fake) const
    {
        return static_cast<int>(fake.commands().count(QStringLiteral("start")));
    }
};

TEST(PanelRules, TheWatchdogsMinutesAndTheDayRebuiltByPosition)
{
    for (int minute = 0; minute < 60; ++minute) {
        const bool listed = minute == 0 || (minute >= 2 && minute <= 6) || (minute % 5 == 0 && minute != 50);
        EXPECT_EQ(mensageiro::minutoDoWatchdog(minute), listed) << minute;
    }
    EXPECT_EQ(mensageiro::dataPorPosicao(QStringLiteral("2024-05-10 14:33:10")), QStringLiteral("10/05/2024"));
    EXPECT_EQ(mensageiro::dataPorPosicao(QString()), QStringLiteral("//"));
    EXPECT_EQ(mensageiro::dataPorPosicao(QStringLiteral("2024-05")), QStringLiteral("/05/2024"));
}

TEST_F(Watchdog, StartsAnOldPushOnceInEachListedMinuteItChecks)
{
    setAgDtGestao(kOntem);
    control.setInstalled(true);
    control.answerNext({0, QStringLiteral("Iniciando srvgolm.service\n")});
    create();

    tick(at(1));
    tick(at(50));
    EXPECT_TRUE(control.commands().isEmpty()) << "outside its minutes the watchdog only reads the clock";

    tick(at(0));
    EXPECT_EQ(control.commands(), QStringList({"isInstalled", "isActive", "start"}));
    EXPECT_EQ(window->TSConfigGestao->Memo->toPlainText(), QStringLiteral("Iniciando srvgolm.service\n"));
    tick(at(0, 1));
    tick(at(0, 59));
    EXPECT_EQ(starts(control), 1) << "one check, one start, in a minute";

    control.setActive(false);
    tick(at(2));
    tick(at(55));
    EXPECT_EQ(starts(control), 2) << "10:02 started it again; at 10:55 it was running";
    EXPECT_EQ(control.commands().count(QStringLiteral("isActive")), 3);
}

TEST_F(Watchdog, StartsNothingWithoutCause)
{
    const struct {
        const char *name;
        QString agDtGestao;
        bool installed;
        bool active;
    } cases[] = {
        {"pushed today", kHoje, true, false},
        {"running", kOntem, true, true},
        {"no date", QString(), true, false},
        {"short date", QStringLiteral("2026-03"), true, false},
        {"not installed", kOntem, false, false},
    };
    for (const auto &c : cases) {
        setAgDtGestao(c.agDtGestao);
        service::FakeServiceControl fake;
        fake.setInstalled(c.installed);
        fake.setActive(c.active);
        create(&fake);
        tick(at(0));
        EXPECT_EQ(starts(fake), 0) << c.name;
        EXPECT_TRUE(window->TSConfigGestao->Memo->toPlainText().isEmpty()) << c.name;
        if (c.agDtGestao == kHoje) {
            EXPECT_TRUE(fake.commands().isEmpty()) << "today's date ends the check first";
        }
        window.reset();
    }
}

TEST_F(Watchdog, SkipsItsTicksWhileThePushHoldsTheDataModule)
{
    setAgDtGestao(kOntem);
    control.setInstalled(true);
    create();
    {
        const auto pushing = dm.use();
        tick(at(0));
        EXPECT_TRUE(control.commands().isEmpty());
    }
    tick(at(0, 1));
    EXPECT_EQ(starts(control), 1) << "the same minute is checked once the push has let go";
}

}  // namespace
