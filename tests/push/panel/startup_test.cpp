// The panel as its own process: one copy per user, a second one ends at
// once without creating anything, and SIGTERM ends the first.
#include "tests/platform/service/stub_systemctl.h"
#include "tests/support/processes.h"
#include "tests/support/temp_root.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class PanelProcess : public ::testing::Test {
protected:
    PanelProcess() : previousRuntime_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    ~PanelProcess() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    static void start(QProcess &program)
    {
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(GOLM_MENSAGEIRO_EXECUTABLE), {});
        ASSERT_TRUE(program.waitForStarted());
    }
    static bool waitsInItsEventLoop(QProcess &program)
    {
        const QDeadlineTimer deadline(30000);
        while (program.state() == QProcess::Running && !waitsForEvents(program.processId()) && !deadline.hasExpired())
            program.waitForFinished(50);
        return program.state() == QProcess::Running && waitsForEvents(program.processId());
    }

    TempGolmRoot root;
    StubSystemctl systemctl;

private:
    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
};

TEST_F(PanelProcess, ASecondCopyEndsAtOnceAndTheFirstEndsOnSigterm)
{
    // With the company list nothing is connected at start.
    root.writeFile(QStringLiteral("multiemp.db"), {});
    QProcess first;
    start(first);
    ASSERT_TRUE(waitsInItsEventLoop(first)) << "the first copy ended, or never reached its event loop";

    // Were it to go on, Conf.ini's missing database would hold it in a box.
    QFile::remove(root.filePath(QStringLiteral("multiemp.db")));
    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy runs on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_TRUE(endsOnSignal(first, SIGTERM)) << "SIGTERM did not end it";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
