// The daemon itself, run as systemd runs it and as an administrator
// installs it.
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "tests/platform/service/stub_systemctl.h"
#include "tests/push/support/push_fixture.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <functional>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A pseudo-terminal to give the program as its standard output. The test
// holds its program side open too, so that nothing shown is lost when the
// program ends.
class Terminal {
public:
    Terminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("cannot open a pseudo-terminal");
        path_ = QString::fromLocal8Bit(ptsname(master_));
        program_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal()
    {
        ::close(program_);
        ::close(master_);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    QString path() const { return path_; }
    // Everything shown so far, its lines ended as a terminal ends them.
    QByteArray shown()
    {
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(master_, chunk, sizeof chunk)) > 0) shown_.append(chunk, n);
        return shown_;
    }

private:
    int master_ = -1;
    int program_ = -1;
    QString path_;
    QByteArray shown_;
};

class SentinelaProgram : public PushTest {
protected:
    // An embedded database serves one process at a time: the test lets go
    // of it for the program.
    SentinelaProgram()
    {
        setUpCompany(db(), QStringLiteral("111"), QStringLiteral("LOJA UM"), 8, QStringLiteral("7"));
        db().detach();
    }

    // Runs the program with `arguments` to its end; its exit code.
    int run(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess sentinela;
        sentinela.setProcessChannelMode(QProcess::MergedChannels);
        sentinela.start(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), arguments);
        EXPECT_TRUE(sentinela.waitForFinished(30'000));
        if (output) *output = sentinela.readAll();
        return sentinela.exitStatus() == QProcess::NormalExit ? sentinela.exitCode() : -1;
    }

    // Waits, up to 30 seconds and while the program runs, until `done`.
    static bool waitUntil(QProcess &sentinela, const std::function<bool()> &done)
    {
        const QDeadlineTimer deadline(30'000);
        while (!done() && !deadline.hasExpired() && sentinela.state() == QProcess::Running)
            sentinela.waitForFinished(20);
        return done();
    }

    // SIGTERM ends the program within 5 seconds, with exit code 0 and the
    // stop as the last line of its log.
    void expectStopsOnSigterm(QProcess &sentinela)
    {
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(endsOnSignal(sentinela, SIGTERM));
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(sentinela.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sentinela.exitCode(), 0);
        ASSERT_FALSE(logMessages().isEmpty());
        EXPECT_EQ(logMessages().last(), QStringLiteral("--- GOLM SERVIÇO PARADO ---"));
    }
};

TEST_F(SentinelaProgram, TerminatedDuringASlowScheduleAnswerItStopsCleanlyWithoutWatermarks)
{
    useConfIni();
    service.delaySchedules(3s);
    QProcess sentinela;
    sentinela.setProcessChannelMode(QProcess::ForwardedChannels);
    sentinela.start(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), {});
    ASSERT_TRUE(sentinela.waitForStarted());
    waitUntil(sentinela, [&] { return !service.scheduleQueries().isEmpty(); });
    ASSERT_EQ(service.scheduleQueries(), QStringList({"111"})) << "the first cycle never asked for its schedule";

    expectStopsOnSigterm(sentinela);
    const QStringList log = logMessages();
    EXPECT_EQ(log.first(), QStringLiteral("--- GOLM SERVIÇO INICIADO ---"));
    EXPECT_TRUE(log.contains(QStringLiteral("-> EMP.: 111 - LOJA UM")));
    fb::Database after = database.attach();
    EXPECT_EQ(watermarks(after), QStringList({"7", "2026-03-01 10:00:00"}));
}

TEST_F(SentinelaProgram, TerminatedWhileAPostIsHeldTheRestOfTheTurnPostsOnlyWhatHasNoStopTest)
{
    {
        fb::Database company = database.attach();
        QFile script(QStringLiteral(GOLM_SENTINELA_TEST_DIR "/today.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        fb::runScript(company, QString::fromUtf8(script.readAll()));
    }
    useConfIni();
    const QString grupo = push::endpointName(push::endpoints::Fat_Grupo);
    service.holdPosts(push::endpoints::Fat_Grupo, 3s);
    QProcess sentinela;
    sentinela.setProcessChannelMode(QProcess::ForwardedChannels);
    sentinela.start(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), {});
    ASSERT_TRUE(sentinela.waitForStarted());
    ASSERT_TRUE(waitUntil(sentinela, [&] { return service.arrivals().contains(grupo); }))
        << "the turn never reached the group dataset";

    expectStopsOnSigterm(sentinela);

    const QStringList arrivals = service.arrivals();
    const QStringList after = arrivals.mid(arrivals.indexOf(grupo) + 1);
    const QString notificacao = push::endpointName(push::endpoints::Notificacao);
    EXPECT_EQ(after, QStringList(3, notificacao)) << "two notifications and one audit message";
    fb::Database company = database.attach();
    EXPECT_EQ(watermarks(company), QStringList({"7", "2026-03-01 10:00:00"}));
    fb::Transaction tx(company, fb::TxOptions::readOnlyCommitted());
    const auto marked = [&](const char *sql) { return fb::queryValue(tx, QLatin1String(sql))->asInt64(); };
    EXPECT_EQ(marked("select count(*) from notificacao where lida = 1") +
                  marked("select count(*) from audito where enviar_msn = 1"),
              3);
}

TEST_F(SentinelaProgram, PausedBySigusr1ItGoesOnAfterSigusr2)
{
    useConfIni();
    QProcess sentinela;
    sentinela.start(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), {});
    ASSERT_TRUE(sentinela.waitForStarted());
    const pid_t pid = static_cast<pid_t>(sentinela.processId());
    const auto waitForLog = [&](const QString &line) {
        return waitUntil(sentinela, [&] { return logMessages().contains(line); });
    };
    ASSERT_TRUE(waitForLog(QStringLiteral("-> FIM s/ Multiemp!")));
    ::kill(pid, SIGUSR1);
    ASSERT_TRUE(waitForLog(QStringLiteral("--- GOLM SERVIÇO PAUSADO ---")));
    ::kill(pid, SIGUSR2);
    ASSERT_TRUE(waitForLog(QStringLiteral("ServiceContinue")));
    ASSERT_TRUE(endsOnSignal(sentinela, SIGINT));
    EXPECT_EQ(sentinela.exitCode(), 0);
    EXPECT_EQ(logMessages().last(), QStringLiteral("--- GOLM SERVIÇO PARADO ---"));
    EXPECT_EQ(sentinela.readAllStandardOutput(), QByteArray()) << "not a terminal: the log's lines stay in the log";
}

TEST_F(SentinelaProgram, RunInATerminalItShowsTheLogsLinesThereToo)
{
    useConfIni();
    Terminal terminal;
    QProcess sentinela;
    sentinela.setStandardOutputFile(terminal.path());
    sentinela.start(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), {});
    ASSERT_TRUE(sentinela.waitForStarted());
    ASSERT_TRUE(waitUntil(sentinela, [&] {
        terminal.shown();
        return logMessages().contains(QStringLiteral("-> FIM s/ Multiemp!"));
    }));
    expectStopsOnSigterm(sentinela);
    const QString log = QString::fromUtf8(root.readFile(QStringLiteral("Logs/Sentinela.log")));
    EXPECT_EQ(QString::fromUtf8(terminal.shown()), log) << "the same lines, stamps included";
}

TEST_F(SentinelaProgram, InstallAndRemovalGoThroughSystemctl)
{
    StubSystemctl systemctl;
    EXPECT_EQ(run({QStringLiteral("/install")}), 0);
    EXPECT_EQ(run({QStringLiteral("--uninstall")}), 0);
    systemctl.answer(QStringLiteral("enable"), "", 1, "Failed to enable unit: Access denied\n");
    QByteArray output;
    EXPECT_EQ(run({QStringLiteral("--install")}, &output), 1);
    EXPECT_EQ(output, "Failed to enable unit: Access denied\n");
    EXPECT_EQ(systemctl.calls(), QStringList({
                                     "--no-ask-password daemon-reload",
                                     "--no-ask-password enable srvgolm.service",
                                     "--no-ask-password disable --now srvgolm.service",
                                     "--no-ask-password daemon-reload",
                                     "--no-ask-password enable srvgolm.service",
                                 }));
    EXPECT_EQ(logMessages(), QStringList({"--- GOLM SERVIÇO INICIADO ---", "ServiceBeforeinstall",
                                          "--- GOLM SERVIÇO INICIADO ---", "ServiceBeforeUninstall",
                                          "ServiceAfterUninstall", "--- GOLM SERVIÇO INICIADO ---",
                                          "ServiceBeforeinstall"}));
    EXPECT_EQ(run({QStringLiteral("/instal")}), 1);
}

TEST(SentinelaUnit, TheInstalledUnitRunsTheInstalledDaemonAndPassesVerification)
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty()) GTEST_SKIP() << "systemd-analyze is not installed";
    TempGolmRoot root;
    const QString installDir = root.filePath(QStringLiteral("golm"));
    const QString unitDir = root.filePath(QStringLiteral("units"));
    QDir().mkpath(installDir);
    ASSERT_TRUE(QFile::copy(QStringLiteral(GOLM_SENTINELA_EXECUTABLE), installDir + QStringLiteral("/sentinela")));

    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("-DGOLM_INSTALL_DIR=") + installDir,
                                          QStringLiteral("-DGOLM_SYSTEMD_UNIT_DIR=") + unitDir,
                                          QStringLiteral("-DSRVGOLM_TEMPLATE=" GOLM_SENTINELA_SOURCE_DIR "/srvgolm.service.in"),
                                          QStringLiteral("-P"), QStringLiteral(GOLM_SENTINELA_SOURCE_DIR "/unit.cmake")});
    ASSERT_TRUE(cmake.waitForFinished(30'000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().constData();

    const QString unit = unitDir + QStringLiteral("/srvgolm.service");
    QFile file(unit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &expected : {QStringLiteral("Description=Serviço de sincronização do aplicativo"),
                                    QStringLiteral("Type=exec"), QStringLiteral("Environment=GOLM_ROOT=") + installDir,
                                    QStringLiteral("ExecStart=") + installDir + QStringLiteral("/sentinela"),
                                    QStringLiteral("WantedBy=multi-user.target")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();

    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(analyze, {QStringLiteral("verify"), unit});
    ASSERT_TRUE(verify.waitForFinished(30'000));
    EXPECT_EQ(verify.exitCode(), 0);
    EXPECT_EQ(verify.readAll(), QByteArray());
}

}  // namespace
