#include "tests/support/golden.h"

#include "tests/support/fb_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray joined(const QStringList &lines)
{
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

}  // namespace

::testing::AssertionResult matchesGolden(const QString &goldenFolder, const QString &name, const QStringList &actual)
{
    const QString goldenPath = goldenFolder + QLatin1Char('/') + name;
    if (qEnvironmentVariable("GOLM_UPDATE_GOLDEN") == QLatin1String("1")) {
        if (!write(goldenPath, joined(actual)))
            return ::testing::AssertionFailure() << "cannot write " << goldenPath.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile file(goldenPath);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << goldenPath.toStdString();
    QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!expected.isEmpty() && expected.last().isEmpty()) expected.removeLast();
    if (expected == actual) return ::testing::AssertionSuccess();

    const QString actualPath = testTmpFolder() + QStringLiteral("/golden/") + name;
    write(actualPath, joined(actual));
    qsizetype line = 0;
    while (line < expected.size() && line < actual.size() && expected[line] == actual[line]) ++line;
    return ::testing::AssertionFailure()
           << name.toStdString() << " differs from line " << line + 1 << ": expected \""
           << expected.value(line).toStdString() << "\", got \"" << actual.value(line).toStdString()
           << "\"; the output is in " << actualPath.toStdString();
}
