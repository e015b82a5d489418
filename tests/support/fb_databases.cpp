#include "tests/support/fb_databases.h"

#include "platform/fb/script.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <stdexcept>

namespace {

QString hashOf(const QStringList &files, const QByteArray &finishing)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
        hash.addData(QFileInfo(path).fileName().toUtf8());
        hash.addData(f.readAll());
    }
    hash.addData(finishing);
    return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace

QStringList suitedbScripts(const QString &folder)
{
    const QDir dir(QStringLiteral(GOLM_SUITEDB_SOURCE_DIR "/") + folder);
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name));
    if (files.isEmpty()) throw std::runtime_error("no SQL files in " + dir.path().toStdString());
    return files;
}

QString templateDatabase(const QString &name, const QStringList &scripts, const QByteArray &finishing,
                         const std::function<void(fb::Database &)> &finish)
{
    const QString dir = testTmpFolder() + QStringLiteral("/fb-template");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QLatin1Char('-') + hashOf(scripts, finishing) + QStringLiteral(".fdb");

    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);  // stale only when its process died: a slow build is never taken over
    if (!lock.tryLock(120'000)) throw std::runtime_error("timed out waiting for " + path.toStdString());
    if (QFile::exists(path)) return path;

    // Built under another name and renamed, so no one copies half a template.
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    fb::Database db = fb::createDatabaseFromScripts(embeddedParams(building), scripts, {.forcedWrites = false});
    if (finish) finish(db);
    db.detach();
    if (!QFile::rename(building, path)) throw std::runtime_error("cannot rename " + building.toStdString());
    return path;
}

QString testTmpFolder()
{
    const QString fromEnv = qEnvironmentVariable("GOLM_TEST_TMP");
    const QString base = fromEnv.isEmpty() ? QDir::tempPath() + QStringLiteral("/golm-test") : fromEnv;
    QDir().mkpath(base);
    return base;
}

fb::ConnectParams embeddedParams(const QString &path)
{
    return {.database = path, .user = QStringLiteral("SYSDBA"), .password = {}};
}

// Each template is built once per process (a static's first use is
// thread-safe), and once per build tree by templateDatabase's lock.
QString suiteTemplatePath()
{
    static const QString path = templateDatabase(QStringLiteral("suite"), suitedbScripts(QStringLiteral("suite")));
    return path;
}

QString pdvTemplatePath()
{
    static const QString path = templateDatabase(QStringLiteral("pdv"), suitedbScripts(QStringLiteral("pdvdb")));
    return path;
}

QString fiscalTemplatePath()
{
    static const QString path =
        templateDatabase(QStringLiteral("fiscal"), suitedbScripts(QStringLiteral("pdvdb/fiscal")));
    return path;
}

TempDatabase::TempDatabase(Content content, const QString &charset)
    : dir_(testTmpFolder() + QStringLiteral("/fb-XXXXXX")), path_(filePathIn(dir_)), charset_(charset)
{
    switch (content) {
    case Content::Empty: fb::Database::create(params(), {.forcedWrites = false}); break;
    case Content::Suite: copyFrom(suiteTemplatePath()); break;
    case Content::Pdv: copyFrom(pdvTemplatePath()); break;
    case Content::Fiscal: copyFrom(fiscalTemplatePath()); break;
    }
}

TempDatabase::TempDatabase(const QString &templatePath)
    : dir_(testTmpFolder() + QStringLiteral("/fb-XXXXXX")), path_(filePathIn(dir_)), charset_(QStringLiteral("WIN1252"))
{
    copyFrom(templatePath);
}

QString TempDatabase::filePathIn(const QTemporaryDir &dir)
{
    if (!dir.isValid()) throw std::runtime_error("cannot create a temporary folder: " + dir.errorString().toStdString());
    return dir.filePath(QStringLiteral("test.fdb"));
}

void TempDatabase::copyFrom(const QString &templatePath)
{
    if (!QFile::copy(templatePath, path_))
        throw std::runtime_error("cannot copy " + templatePath.toStdString() + " to " + path_.toStdString());
}

fb::ConnectParams TempDatabase::params() const
{
    fb::ConnectParams p = embeddedParams(path_);
    p.charset = charset_;
    return p;
}
