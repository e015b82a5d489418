#include "platform/process/launcher.h"

#include "tests/support/fake_launcher.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// Writes its arguments after the first, NUL-separated, into the file the
// first one names, and exits with the code in EXIT_CODE.
const QByteArray kRecorder = "#!/bin/sh\n"
                             "out=\"$1\"; shift\n"
                             "printf '%s\\0' \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n"
                             "exit ${EXIT_CODE:-0}\n";

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString script = root.writeFile("bin dir/recorder.sh", kRecorder);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        root.writeFile("etc/programs.ini",
                       "[Programas]\n"
                       "Grafilo=\"" + root.filePath("bin dir/recorder.sh").toUtf8() + "\" \"" +
                           out.toUtf8() + "\" --fixo\n"
                       "Relativo=recorder.sh \"" + out.toUtf8() + "\"\n"
                       "Sumido=/nao/existe/grafilo\n"
                       "SumidoAoLado=bin/acerto --fixo\n"
                       "SumidoNoPath=programa-que-ninguem-tem\n"
                       "Quebrado=\"" + root.filePath("quebrado").toUtf8() + "\"\n"
                       "Dorminhoco=sleep 5\n"
                       "Falador=sh -c \"echo fora; echo erro >&2; exit 4\"\n"
                       "Falha=sh -c \"exit 3\"\n"
                       "Demora=sh -c \"sleep 1\"\n"
                       "Derruba=sh -c \"kill -9 $$\"\n");
        QFile::copy(script, root.filePath("recorder.sh"));
        // Executable, but no program the system can run.
        QFile::setPermissions(root.writeFile("quebrado", "nada"), QFile::ReadOwner | QFile::ExeOwner);
    }

    QStringList recordedArgs() const
    {
        QByteArray bytes = root.readFile("saida com espaço.bin");
        bytes.chop(1);
        QStringList args;
        for (const QByteArray &arg : bytes.split('\0')) args << QString::fromUtf8(arg);
        return args;
    }

    TempGolmRoot root;
    QString out = root.filePath("saida com espaço.bin");
};

const QStringList kAwkwardArgs{"1234", "host:/dados/golm com espaço.fdb", "it's \"quoted\"", "a; rm -rf /",
                               "$HOME", "*", ""};

TEST_F(LauncherTest, RunPassesEveryArgumentIntactWithoutAShellAndReturnsTheExitCode)
{
    qputenv("EXIT_CODE", "7");
    EXPECT_EQ(proc::current().run("grafilo", kAwkwardArgs, 10000), 7);
    qunsetenv("EXIT_CODE");
    EXPECT_EQ(recordedArgs(), QStringList{"--fixo"} + kAwkwardArgs);
}

TEST_F(LauncherTest, RunCollectingKeepsBothOutputsAndTheExitCode)
{
    const proc::RunOutput ran = proc::current().runCollecting("Falador", {}, 10000);
    EXPECT_EQ(ran.launch.status, proc::LaunchStatus::Started);
    EXPECT_EQ(ran.exitCode, 4);
    EXPECT_EQ(ran.output, "fora\nerro\n");
}

TEST_F(LauncherTest, StartDoesNotWaitAndFindsARelativeProgramBesideTheSuite)
{
    ASSERT_EQ(proc::current().start("Relativo", {"x y", "z"}).status, proc::LaunchStatus::Started);
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(out) && waited.elapsed() < 10000) QThread::msleep(20);
    EXPECT_EQ(recordedArgs(), (QStringList{"x y", "z"}));
}

TEST_F(LauncherTest, AProgramThatDoesNotStartSaysWhereItShouldHaveBeen)
{
    struct Case {
        const char *key;
        proc::LaunchStatus status;
        QString text;
    };
    const Case cases[] = {
        {"Calculadora", proc::LaunchStatus::NotConfigured, {}},
        {"Sumido", proc::LaunchStatus::NotFound, "Programa não encontrado: /nao/existe/grafilo"},
        {"SumidoAoLado", proc::LaunchStatus::NotFound, "Programa não encontrado: " + root.filePath("bin/acerto")},
        {"SumidoNoPath", proc::LaunchStatus::NotFound, "Programa não encontrado: programa-que-ninguem-tem"},
        {"Quebrado", proc::LaunchStatus::NotStarted,
         "Não foi possível iniciar o programa: " + root.filePath("quebrado")},
    };
    bool told = false;
    for (const Case &c : cases) {
        const proc::LaunchResult result = proc::current().start(c.key, {});
        EXPECT_EQ(result.status, c.status) << c.key;
        EXPECT_EQ(result.failureText(), c.text) << c.key;
        EXPECT_EQ(proc::current().run(c.key, {}, 1000), -1) << c.key;
        const proc::RunOutput ran = proc::current().runCollecting(c.key, {}, 1000);
        EXPECT_EQ(ran.launch.failureText(), c.text) << c.key;
        EXPECT_EQ(ran.exitCode, -1) << c.key;
        const auto watched = proc::current().startWatched(c.key, {}, [&](const proc::LaunchResult &, int) { told = true; });
        EXPECT_EQ(watched.failureText(), c.text) << c.key;
    }
    QTest::qWait(100);
    EXPECT_FALSE(told) << "no end is told of a program that did not start";
}

TEST_F(LauncherTest, AWatchedStartReturnsAtOnceAndTellsTheExitCodeFromTheEventLoop)
{
    struct Case {
        const char *key;
        int exitCode;  // -1: crashed
    };
    for (const Case &c : {Case{"Demora", 0}, Case{"Falha", 3}, Case{"Derruba", -1}}) {
        std::optional<int> told;
        QString program;
        QElapsedTimer elapsed;
        elapsed.start();
        const proc::LaunchResult result =
            proc::current().startWatched(c.key, {}, [&](const proc::LaunchResult &started, int exitCode) {
                program = started.program;
                told = exitCode;
            });
        EXPECT_LT(elapsed.elapsed(), 500) << c.key;
        EXPECT_EQ(result.status, proc::LaunchStatus::Started) << c.key;
        EXPECT_FALSE(told) << c.key;
        EXPECT_TRUE(QTest::qWaitFor([&] { return told.has_value(); }, 10000)) << c.key;
        EXPECT_EQ(told, c.exitCode) << c.key;
        EXPECT_EQ(program, result.program) << c.key;
    }
}

TEST_F(LauncherTest, AProgramThatRunsTooLongIsStoppedAndFails)
{
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(proc::current().run("Dorminhoco", {}, 200), -1);
    EXPECT_LT(elapsed.elapsed(), 4000);
}

TEST(FakeLauncher, RecordsRequestsAndAnswersAsToldUntilItsScopeEnds)
{
    {
        ScopedFakeLauncher fake;
        fake->setStartResult(proc::LaunchStatus::NotFound);
        fake->setRunResult(3);
        EXPECT_EQ(proc::current().start("Acerto", {"\"host:/x.fdb\""}).failureText(),
                  "Programa não encontrado: Acerto");
        EXPECT_EQ(proc::current().run("DavBat", {}, 500), 3);
        ASSERT_EQ(fake->requests().size(), 2u);
        EXPECT_EQ(fake->requests()[0].programKey, "Acerto");
        EXPECT_FALSE(fake->requests()[0].waited);
        EXPECT_TRUE(fake->requests()[1].waited);
    }
    EXPECT_EQ(dynamic_cast<FakeLauncher *>(&proc::current()), nullptr);
}

}  // namespace
