#include "push/core/cycle/cycle.h"
#include "push/core/cycle/schedule.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"

#include "tests/push/support/push_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PushSchedule, TheIntervalFromTheScheduleHeld)
{
    const struct {
        const char *hora;
        const char *minutos;
        int ms;
    } cases[] = {
        {"", "5", 300'000},
        {"02:00", "", 7'200'000},
        {"02:00", "5", 7'200'000},
        {"01:30", "", 5'400'000},
        {"01:30:15", "", 5'415'000},
        {"", "", 600'000},
        {"", "0", 600'000},
        {"", "-3", 600'000},
        {"", "2.5", 600'000},
        {"", "dez", 600'000},
        {"", "1440", 86'400'000},
        {"", "35792", 86'400'000},
        {"00:00", "5", 300'000},
        {"25:00", "", 600'000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(push::intervaloMs(QString::fromUtf8(c.hora), QString::fromUtf8(c.minutos)), c.ms)
            << c.hora << " / " << c.minutos;
}

class BuscarConfigSinc : public PushTest {
protected:
    // The schedule answer for company "1", then the interval the timer would get.
    int answer(const QByteArray &reply)
    {
        service.setSchedule(QStringLiteral("1"), reply);
        push::TurnContext turn;
        turn.vCNPJ = QStringLiteral("1");
        cycle.BuscarConfigSinc(turn);
        return push::intervaloMs(push::vSincHora.get(), push::vSincMin.get());
    }

    push::TDM dm;
    int calls = 0;
    push::PushCycle cycle{dm, datasets, [this] { ++calls; }};
};

TEST_F(BuscarConfigSinc, ASincHoraOnceReceivedStaysInForce)
{
    EXPECT_EQ(answer(R"({"dados":[{"sinc_min":"5"}]})"), 300'000);
    EXPECT_EQ(answer(R"({"dados":[{"sinc_hora":"02:00"}]})"), 7'200'000);
    EXPECT_EQ(answer(R"({"dados":[{"sinc_min":"5"}]})"), 7'200'000);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(logMessages(), QStringList({"TSinc.: 5 min", "TSinc.: 02:00 hr", "TSinc.: 5 min"}));
}

TEST_F(BuscarConfigSinc, AnEmptyAnswerChangesNothingAndAnUnusableOneGivesTenMinutes)
{
    EXPECT_EQ(answer(R"({"dados":[{"sinc_min":"5"}]})"), 300'000);
    EXPECT_EQ(answer(""), 300'000);
    EXPECT_EQ(calls, 1) << "an empty answer leaves the timer alone";
    EXPECT_EQ(answer(R"({"dados":[{"sinc_hora":"00:00","sinc_min":"3"}]})"), 180'000);
    EXPECT_EQ(answer(R"({"dados":[{"sinc_hora":"25:61"}]})"), 600'000);
    EXPECT_EQ(answer("<html>erro</html>"), 600'000);
    EXPECT_EQ(logMessages(), QStringList({"TSinc.: 5 min", "TSinc.: 00:00 hr ignorado", "TSinc.: 3 min",
                                          "TSinc.: 25:61 hr ignorado", "TSinc.:  min", "TSinc.:  min"}));
}

}  // namespace
