#include "tests/support/stations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace stations {

namespace {

const char *const kDatabaseVar = "GOLM_STATION_DB";
const char *const kFolderVar = "GOLM_STATION_DIR";
const char *const kNameVar = "GOLM_STATION_NAME";
constexpr int kWaitSteps = 6000;  // of 10 ms
constexpr int kFinishMs = 120'000;

QString folder()
{
    return qEnvironmentVariable(kFolderVar);
}

QString numbersFile(const QString &dir, const QString &station)
{
    return dir + QStringLiteral("/numbers-") + station;
}

}  // namespace

bool inStation()
{
    return qEnvironmentVariableIsSet(kDatabaseVar);
}

QString name()
{
    return qEnvironmentVariable(kNameVar);
}

QString database()
{
    return qEnvironmentVariable(kDatabaseVar);
}

bool startTogether()
{
    QFile(folder() + QStringLiteral("/ready-") + name()).open(QIODevice::WriteOnly);
    const QString go = folder() + QStringLiteral("/go");
    for (int i = 0; i < kWaitSteps && !QFile::exists(go); ++i) QThread::msleep(10);
    return QFile::exists(go);
}

void report(const std::vector<int> &numbers)
{
    QByteArray lines;
    for (int number : numbers) lines += QByteArray::number(number) + '\n';
    QFile out(numbersFile(folder(), name()));
    if (out.open(QIODevice::WriteOnly)) out.write(lines);
}

std::map<QString, std::vector<int>> run(const QString &filter, const QString &database, const QStringList &names)
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &station : names) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kDatabaseVar), database);
        env.insert(QString::fromLatin1(kFolderVar), dir.path());
        env.insert(QString::fromLatin1(kNameVar), station);
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        EXPECT_TRUE(process->waitForStarted()) << station.toStdString();
        processes.push_back(std::move(process));
    }
    for (int i = 0; i < kWaitSteps && QDir(dir.path()).entryList({QStringLiteral("ready-*")}).size() < names.size();
         ++i)
        QThread::msleep(10);
    QFile(dir.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly);

    std::map<QString, std::vector<int>> received;
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(processes[i]->waitForFinished(kFinishMs)) << names[i].toStdString();
        EXPECT_EQ(processes[i]->exitCode(), 0) << names[i].toStdString();
        QFile numbers(numbersFile(dir.path(), names[i]));
        if (!numbers.open(QIODevice::ReadOnly)) continue;
        std::vector<int> &mine = received[names[i]];
        for (const QByteArray &line : numbers.readAll().split('\n')) {
            if (!line.isEmpty()) mine.push_back(line.toInt());
        }
    }
    return received;
}

}  // namespace stations
