#include "platform/service/fakeservicecontrol.h"
#include "platform/service/servicecontrol.h"

#include "tests/platform/service/stub_systemctl.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

using namespace std::chrono_literals;

const QString kUnit = QStringLiteral("srvgolm.service");

TEST(SystemdServiceControl, RunsSystemctlWithTheUnitAndNeverAsksForAPassword)
{
    StubSystemctl stub;
    service::SystemdServiceControl control(kUnit);
    EXPECT_TRUE(control.install().succeeded());
    EXPECT_TRUE(control.uninstall().succeeded());
    EXPECT_TRUE(control.start().succeeded());
    EXPECT_TRUE(control.stop().succeeded());
    EXPECT_EQ(stub.calls(), QStringList({
                                "--no-ask-password daemon-reload",
                                "--no-ask-password enable srvgolm.service",
                                "--no-ask-password disable --now srvgolm.service",
                                "--no-ask-password start srvgolm.service",
                                "--no-ask-password stop srvgolm.service",
                            }));
}

TEST(SystemdServiceControl, InstallStopsAtAFailedReloadAndGivesBothOutputsOtherwise)
{
    {
        StubSystemctl stub;
        stub.answer(QStringLiteral("daemon-reload"), "Access denied\n", 1);
        const service::Outcome outcome = service::SystemdServiceControl(kUnit).install();
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.output, QStringLiteral("Access denied\n"));
        EXPECT_EQ(stub.calls().size(), 1);
    }
    StubSystemctl stub;
    stub.answer(QStringLiteral("daemon-reload"), "reloaded\n");
    stub.answer(QStringLiteral("enable"), "Created symlink\n", 0);
    const service::Outcome outcome = service::SystemdServiceControl(kUnit).install();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.output, QStringLiteral("reloaded\nCreated symlink\n"));
}

TEST(SystemdServiceControl, InstalledOnlyWhenEnabledAndActiveByTheExitCode)
{
    const struct {
        QByteArray output;
        int exitCode;
        bool installed;
    } enabled[] = {{"enabled\n", 0, true}, {"static\n", 0, false}, {"disabled\n", 1, false}, {"", 4, false}};
    for (const auto &c : enabled) {
        StubSystemctl stub;
        stub.answer(QStringLiteral("is-enabled"), c.output, c.exitCode);
        const service::Answer answer = service::SystemdServiceControl(kUnit).isInstalled();
        EXPECT_EQ(answer.yes, c.installed) << c.output.constData();
        EXPECT_EQ(answer.outcome.exitCode, c.exitCode);
        EXPECT_EQ(answer.outcome.output, QString::fromUtf8(c.output));
    }
    StubSystemctl stub;
    stub.answer(QStringLiteral("is-active"), "inactive\n", 3);
    EXPECT_FALSE(service::SystemdServiceControl(kUnit).isActive().yes);
    stub.answer(QStringLiteral("is-active"), "active\n", 0);
    EXPECT_TRUE(service::SystemdServiceControl(kUnit).isActive().yes);
}

TEST(SystemdServiceControl, MergesErrorOutputAndGivesUpOnACommandThatHangs)
{
    StubSystemctl stub;
    stub.answer(QStringLiteral("start"), "", 1, "Job failed. See \"journalctl -xe\"\n");
    const service::Outcome failed = service::SystemdServiceControl(kUnit).start();
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, QStringLiteral("Job failed. See \"journalctl -xe\"\n"));

    stub.delay(QStringLiteral("stop"), 30);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(service::SystemdServiceControl(kUnit, 300ms).stop().exitCode, -1);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(SystemdServiceControl, SaysSoWhenThereIsNoSystemctl)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    const service::Outcome outcome = service::SystemdServiceControl(kUnit).start();
    qputenv("PATH", path);
    EXPECT_EQ(outcome.exitCode, -1);
    EXPECT_EQ(outcome.output, QStringLiteral("Programa não encontrado: systemctl"));
}

TEST(FakeServiceControl, KeepsTheStateAndAnswersWhatATestScripted)
{
    service::FakeServiceControl fake;
    EXPECT_FALSE(fake.isInstalled().yes);
    fake.install();
    fake.start();
    EXPECT_TRUE(fake.isInstalled().yes);
    EXPECT_TRUE(fake.isActive().yes);

    fake.answerNext({1, QStringLiteral("Interactive authentication required.\n")});
    const service::Outcome refused = fake.stop();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(fake.isActive().yes);

    fake.uninstall();
    EXPECT_FALSE(fake.isInstalled().yes);
    EXPECT_FALSE(fake.isActive().yes);
    EXPECT_EQ(fake.commands(), QStringList({"isInstalled", "install", "start", "isInstalled", "isActive", "stop",
                                            "isActive", "uninstall", "isInstalled", "isActive"}));
}

}  // namespace
