#include "push/core/datamodule/log.h"

#include "tests/support/fake_clock.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

constexpr qint64 kFiveMiB = 5'242'880;

class SentinelaLog : public ::testing::Test {
protected:
    void writeLogOfSize(const QString &name, qint64 size)
    {
        root.writeFile(QStringLiteral("Logs/") + name, QByteArray(size, 'a'));
    }
    qint64 sizeOf(const QString &name) const { return QFile(root.filePath(QStringLiteral("Logs/") + name)).size(); }

    TempGolmRoot root;
    ScopedFakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3))};
};

TEST_F(SentinelaLog, EachEntryIsOneStampedUtf8LineEndingInCrLf)
{
    QDir(root.path()).rmdir(QStringLiteral("Logs"));
    push::writeSentinelaLog(QStringLiteral("-> EMP.: 111 - CONFECÇÕES"));
    push::writeSentinelaLog(QStringLiteral("Erro: primeira\r\nsegunda\nterceira"));
    push::writeSentinelaLog(QString());
    EXPECT_EQ(root.readFile(QStringLiteral("Logs/Sentinela.log")),
              QByteArray("2026-03-05 09:07:03 | -> EMP.: 111 - CONFEC\xC3\x87\xC3\x95" "ES\r\n"
                         "2026-03-05 09:07:03 | Erro: primeira segunda terceira\r\n"
                         "2026-03-05 09:07:03 | \r\n"));
}

TEST_F(SentinelaLog, ALogPastFiveMiBBecomesTheOldGenerationBeforeTheNextLine)
{
    const QByteArray line = "2026-03-05 09:07:03 | linha\r\n";
    writeLogOfSize(QStringLiteral("Sentinela.log"), kFiveMiB);
    push::writeSentinelaLog(QStringLiteral("linha"));
    EXPECT_EQ(sizeOf(QStringLiteral("Sentinela.log")), kFiveMiB + line.size()) << "exactly 5 MiB does not rotate";
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("Logs/Sentinela_old.log"))));

    writeLogOfSize(QStringLiteral("Sentinela.log"), kFiveMiB + 1);
    writeLogOfSize(QStringLiteral("Sentinela_old.log"), 10);
    push::writeSentinelaLog(QStringLiteral("linha"));
    EXPECT_EQ(root.readFile(QStringLiteral("Logs/Sentinela.log")), line);
    EXPECT_EQ(sizeOf(QStringLiteral("Sentinela_old.log")), kFiveMiB + 1) << "the previous generation is replaced";
}

TEST_F(SentinelaLog, AnUnwritableLogIsNoFailureOfTheCaller)
{
    QDir(root.path()).rmdir(QStringLiteral("Logs"));
    root.writeFile(QStringLiteral("Logs"), "a file where the folder should be");
    EXPECT_NO_THROW(push::writeSentinelaLog(QStringLiteral("linha")));
}

}  // namespace
