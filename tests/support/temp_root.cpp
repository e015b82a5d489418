#include "tests/support/temp_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Under the build tree when the test runner says where, so a failed run
// leaves nothing in the system's temporary folder.
QString baseFolder()
{
    const QString fromEnv = qEnvironmentVariable("GOLM_TEST_TMP");
    const QString base = fromEnv.isEmpty() ? QDir::tempPath() : fromEnv;
    QDir().mkpath(base);
    return base;
}

}  // namespace

TempGolmRoot::TempGolmRoot()
    : dir_(baseFolder() + QStringLiteral("/golm-root-XXXXXX")),
      hadPrevious_(qEnvironmentVariableIsSet("GOLM_ROOT")),
      previous_(qgetenv("GOLM_ROOT"))
{
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary GOLM_ROOT: " + dir_.errorString().toStdString());
    QDir(dir_.path()).mkpath(QStringLiteral("etc"));
    QDir(dir_.path()).mkpath(QStringLiteral("Logs"));
    qputenv("GOLM_ROOT", QFile::encodeName(dir_.path()));
}

TempGolmRoot::~TempGolmRoot()
{
    if (hadPrevious_) {
        qputenv("GOLM_ROOT", previous_);
    } else {
        qunsetenv("GOLM_ROOT");
    }
}

QString TempGolmRoot::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    return path;
}

QByteArray TempGolmRoot::readFile(const QString &relativePath) const
{
    QFile file(filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
