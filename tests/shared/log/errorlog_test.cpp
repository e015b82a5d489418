// The error line and the log appender: the exact bytes a program's log gets,
// whole lines from many threads, and a log that cannot be written.
#include "shared/core/errorlog.h"

#include "tests/support/fake_clock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using shared::LogFile;

class LogAppender : public ::testing::Test {
protected:
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QByteArray bytesOf(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST(ErrorLine, CarriesTheMessageTheClocksDateAndTimeAndTheTag)
{
    const ScopedFakeClock clock(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7)));

    EXPECT_EQ(shared::errorLine(QStringLiteral("Falha na conexão"), QStringLiteral(" MENSAGEIRO ")),
              QStringLiteral("ERRO: Falha na conexão Dia: 05/03/2026 Hora: 09:04:07 MENSAGEIRO "));
}

TEST_F(LogAppender, WritesEachLineInTheFilesEncodingAndLineEndAfterWhatIsThere)
{
    const struct {
        const char *name;
        LogFile::Encoding encoding;
        LogFile::LineEnd lineEnd;
        QByteArray expected;
    } cases[] = {
        {"win1252-lf.log", LogFile::Encoding::Win1252, LogFile::LineEnd::Lf, "antes\nA\xe7\xe3o\n\nfim\n"},
        {"utf8-crlf.log", LogFile::Encoding::Utf8, LogFile::LineEnd::CrLf,
         "antes\r\nA\xc3\xa7\xc3\xa3o\r\n\r\nfim\r\n"},
    };
    for (const auto &c : cases) {
        const LogFile log{.path = path(QString::fromLatin1(c.name)), .encoding = c.encoding, .lineEnd = c.lineEnd};

        EXPECT_TRUE(shared::appendToLog(log, {QStringLiteral("antes")}));
        EXPECT_TRUE(shared::appendToLog(log, {QStringLiteral("Ação"), QString()}));
        EXPECT_TRUE(shared::appendToLog(log, {QStringLiteral("fim")}));

        EXPECT_EQ(bytesOf(QString::fromLatin1(c.name)), c.expected) << c.name;
    }
}

TEST_F(LogAppender, EightThreadsAppendingAtOnceLeaveOnlyWholeLines)
{
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 200;
    const LogFile log{.path = path(QStringLiteral("Logs/agente.log")), .createsFolder = true};
    // Long lines, so that a line written in pieces would show.
    const QString padding(2000, u'x');

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < kLinesEach; ++n)
                shared::appendToLog(log, {QStringLiteral("thread %1 line %2 ").arg(t).arg(n) + padding});
        });
    }
    for (std::thread &thread : threads) thread.join();

    QList<QByteArray> lines = bytesOf(QStringLiteral("Logs/agente.log")).split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray()) << "the last line has its end";
    ASSERT_EQ(lines.size(), kThreads * kLinesEach);
    const QRegularExpression whole(QStringLiteral("^thread (\\d) line (\\d+) x{2000}$"));
    QSet<QString> seen;
    for (const QByteArray &line : lines) {
        const auto match = whole.match(QString::fromLatin1(line));
        ASSERT_TRUE(match.hasMatch()) << line.left(40).constData();
        seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
    }
    EXPECT_EQ(seen.size(), kThreads * kLinesEach) << "every line once";
}

TEST_F(LogAppender, ALogThatCannotBeWrittenLosesTheLineQuietly)
{
    ASSERT_TRUE(QFile(path(QStringLiteral("arquivo"))).open(QIODevice::WriteOnly));
    const struct {
        const char *why;
        LogFile log;
    } cases[] = {
        {"missing folder, not created", {.path = path(QStringLiteral("Logs/escriba.log"))}},
        {"folder that cannot be made", {.path = path(QStringLiteral("arquivo/Logs/dav.log")), .createsFolder = true}},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(shared::appendToLog(c.log, {QStringLiteral("ERRO: x")})) << c.why;
        EXPECT_FALSE(QFile::exists(c.log.path)) << c.why;
    }

    const LogFile created{.path = path(QStringLiteral("Logs/dav.log")), .createsFolder = true};
    EXPECT_TRUE(shared::appendToLog(created, {QStringLiteral("ERRO: x")}));
    EXPECT_EQ(bytesOf(QStringLiteral("Logs/dav.log")), "ERRO: x\n");
}

}  // namespace
