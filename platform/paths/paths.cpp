#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

namespace {

QString join(const QString &dir, const QString &name)
{
    return QDir(dir).filePath(name);
}

// The entry of `dir` named `name` regardless of case; `name` itself when the
// folder has none (or does not exist).
QString matchEntry(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(join(dir, name))) return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return name;
}

}  // namespace

QString root()
{
    const QString fromEnv = qEnvironmentVariable("GOLM_ROOT");
    return QDir::cleanPath(fromEnv.isEmpty() ? QStringLiteral("/opt/golm") : fromEnv);
}

QString installDir() { return root(); }

QString etcDir() { return findCaseInsensitive(root(), QStringLiteral("etc")); }

QString confIni() { return findCaseInsensitive(etcDir(), QStringLiteral("Conf.ini")); }

QString frenteConfIni() { return findCaseInsensitive(root(), QStringLiteral("frente/CONF.INI")); }

QString logsDir() { return besideProgram(QStringLiteral("Logs")); }

QString multiempDb() { return besideProgram(QStringLiteral("multiemp.db")); }

QString secretsIni() { return join(etcDir(), QStringLiteral("secrets.ini")); }

QString programsIni() { return findCaseInsensitive(etcDir(), QStringLiteral("programs.ini")); }

QString pixIni() { return findCaseInsensitive(etcDir(), QStringLiteral("pix.ini")); }

QString besideProgram(const QString &relativePath) { return findCaseInsensitive(installDir(), relativePath); }

QString fromWindowsPath(const QString &windowsPath)
{
    const QString path = windowsPath.trimmed();
    if (path.size() < 3 || !path.at(0).isLetter() || path.at(1) != u':' || (path.at(2) != u'\\' && path.at(2) != u'/'))
        return {};
    const QString relative = path.mid(3).replace(u'\\', u'/');
    // Stored paths name files on the drive, never above it.
    if (relative.split(u'/').contains(QStringLiteral(".."))) return {};
    const QString drive = findCaseInsensitive(root(), QStringLiteral("drives/") + path.at(0).toLower());
    return findCaseInsensitive(drive, relative);
}

QString findCaseInsensitive(const QString &dir, const QString &relativePath)
{
    QString path = dir;
    for (const QString &component : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = join(path, matchEntry(path, component));
    }
    return path;
}

}  // namespace paths
