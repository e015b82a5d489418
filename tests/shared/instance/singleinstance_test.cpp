// One copy per user: a later start, a process of its own, asks the first
// copy to show its window or just ends; a lock left by a copy that died is
// taken over.
#include "shared/core/singleinstance.h"

#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Exit codes of the later start (secondstart.cpp).
constexpr int kWasFirst = 10;
constexpr int kFirstShowsItsWindow = 11;
constexpr int kEndedAlone = 13;

const QString kProgram = QStringLiteral("caravela");

class OneCopy : public ::testing::Test {
protected:
    OneCopy() : previousRuntime_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    ~OneCopy() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    // Starts the later start and lets this process's event loop run, so a
    // first copy here can answer it; its exit code.
    static int laterStart(const QString &action)
    {
        QProcess process;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(GOLM_SECOND_START), {kProgram, action});
        loop.exec();
        EXPECT_EQ(process.state(), QProcess::NotRunning) << "the later start hung";
        return process.exitCode();
    }

private:
    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
};

TEST_F(OneCopy, ALaterStartAsksTheFirstToShowItsWindow)
{
    shared::SingleInstance first(kProgram);
    ASSERT_TRUE(first.claim());
    QSignalSpy shown(&first, &shared::SingleInstance::showRequested);

    EXPECT_EQ(laterStart(QStringLiteral("show")), kFirstShowsItsWindow);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(OneCopy, ALaterStartThatOnlyEndsLeavesTheFirstAlone)
{
    shared::SingleInstance first(kProgram);
    ASSERT_TRUE(first.claim());
    QSignalSpy shown(&first, &shared::SingleInstance::showRequested);

    EXPECT_EQ(laterStart(QStringLiteral("end")), kEndedAlone);
    EXPECT_EQ(laterStart(QStringLiteral("end")), kEndedAlone) << "the first still holds the program";
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(OneCopy, TheLockOfACopyThatDiedIsTakenOver)
{
    QProcess dead;
    dead.start(QStringLiteral(GOLM_SECOND_START), {kProgram, QStringLiteral("stay")});
    ASSERT_TRUE(dead.waitForReadyRead(10000));
    ASSERT_EQ(dead.readLine().trimmed(), "first");
    dead.kill();
    ASSERT_TRUE(dead.waitForFinished(10000));

    shared::SingleInstance next(kProgram);
    ASSERT_TRUE(next.claim());
    QSignalSpy shown(&next, &shared::SingleInstance::showRequested);
    EXPECT_EQ(laterStart(QStringLiteral("show")), kFirstShowsItsWindow) << "the new copy answers on the socket";
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(OneCopy, AStartWithNoOtherCopyIsTheFirst)
{
    EXPECT_EQ(laterStart(QStringLiteral("end")), kWasFirst);
    EXPECT_EQ(laterStart(QStringLiteral("end")), kWasFirst) << "an ended copy leaves the program free";
}

}  // namespace
