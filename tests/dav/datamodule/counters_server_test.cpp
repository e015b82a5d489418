// Two stations stepping one counter through a Firebird server: each runs in
// a process of its own (this test program started again), as two DAV
// programs on two machines would.
#include "dav/core/datamodule/datamodule.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kSteps = 200;
const char *const kDatabaseVar = "GOLM_DAV_STATION_DB";
const char *const kFolderVar = "GOLM_DAV_STATION_DIR";

bool waitForFile(const QString &path)
{
    for (int i = 0; i < 6000 && !QFile::exists(path); ++i) QThread::msleep(10);
    return QFile::exists(path);
}

// One station: runs only when started by the test below. It says it is
// ready, waits for the word to go, steps the counter and writes the numbers
// it received, one a line.
TEST(CounterStation, StepsTheCounter)
{
    if (!qEnvironmentVariableIsSet(kDatabaseVar)) GTEST_SKIP() << "started only by the two-station test";
    const QString folder = qEnvironmentVariable(kFolderVar);
    const QString me = QString::number(QCoreApplication::applicationPid());

    dav::TDM_NEW dm;
    dm.attach(TestServer::running().params(qEnvironmentVariable(kDatabaseVar)));
    QFile(folder + QStringLiteral("/ready-") + me).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitForFile(folder + QStringLiteral("/go")));

    QByteArray numbers;
    for (int i = 0; i < kSteps; ++i) numbers += QByteArray::number(dm.GERAR_SEQUENCIA(QStringLiteral("NUM_DAV"))) + '\n';
    QFile out(folder + QStringLiteral("/numbers-") + me);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(numbers);
}

TEST(TwoStations, NeverReceiveTheSameNumber)
{
    const TestServer server = TestServer::running();
    TempDatabase file;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kDatabaseVar), file.path());
    env.insert(QString::fromLatin1(kFolderVar), folder.path());
    std::vector<std::unique_ptr<QProcess>> stations;
    std::vector<qint64> pids;
    for (int i = 0; i < 2; ++i) {
        auto station = std::make_unique<QProcess>();
        station->setProcessEnvironment(env);
        station->setProcessChannelMode(QProcess::ForwardedChannels);
        station->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CounterStation.*")});
        ASSERT_TRUE(station->waitForStarted());
        pids.push_back(station->processId());
        stations.push_back(std::move(station));
    }
    for (int wait = 0; wait < 6000 && QDir(folder.path()).entryList({QStringLiteral("ready-*")}).size() < 2; ++wait)
        QThread::msleep(10);
    QFile(folder.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly);

    std::multiset<int> received;
    for (size_t i = 0; i < stations.size(); ++i) {
        ASSERT_TRUE(stations[i]->waitForFinished(120'000));
        ASSERT_EQ(stations[i]->exitCode(), 0);
        QFile numbers(folder.filePath(QStringLiteral("numbers-%1").arg(pids[i])));
        ASSERT_TRUE(numbers.open(QIODevice::ReadOnly)) << numbers.fileName().toStdString();
        const QList<QByteArray> lines = numbers.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty()) received.insert(line.toInt());
        }
    }

    // The counter did not exist: both stations raced to create it too.
    ASSERT_EQ(received.size(), 2u * kSteps);
    EXPECT_EQ(std::set<int>(received.begin(), received.end()).size(), 2u * kSteps);
    EXPECT_EQ(*received.begin(), 1);
    EXPECT_EQ(*received.rbegin(), 2 * kSteps);
}

}  // namespace
