#include "tests/support/fb_server.h"

#include "tests/support/fb_databases.h"

#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace {

QByteArray readInstanceFile(const QString &dir, const QString &name)
{
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no Firebird test server: cannot read " + f.fileName().toStdString()
                                 + " (run the test through ctest, which starts the fbserver fixture)");
    return f.readAll().trimmed();
}

QString serverFolder(const QTemporaryDir &dir)
{
    if (!dir.isValid()) throw std::runtime_error("cannot create a folder for a Firebird server");
    return dir.filePath(QStringLiteral("server"));
}

// Runs fbserver.sh `action` on `folder` and gives the folder back; throws
// with the script's output when it fails.
QString script(const QString &action, const QString &folder)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral(GOLM_TEST_SUPPORT_DIR "/fbserver.sh"), action, folder});
    if (!p.waitForFinished(120'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("fbserver.sh " + action.toStdString() + " failed: " + p.readAll().toStdString());
    return folder;
}

}  // namespace

TestServer TestServer::running() { return in(testTmpFolder() + QStringLiteral("/fbserver")); }

TestServer TestServer::in(const QString &folder)
{
    bool ok = false;
    const int port = readInstanceFile(folder, QStringLiteral("port")).toInt(&ok);
    if (!ok) throw std::runtime_error("bad port file in " + folder.toStdString());
    return TestServer(port,
                      {QStringLiteral("SYSDBA"), QString::fromUtf8(readInstanceFile(folder, QStringLiteral("password")))});
}

fb::ConnectParams TestServer::params(const QString &path) const
{
    return {.database = QStringLiteral("localhost/%1:%2").arg(port_).arg(path),
            .user = credentials_.user,
            .password = credentials_.password};
}

OwnServer::OwnServer()
    : dir_(testTmpFolder() + QStringLiteral("/fbown-XXXXXX")),
      server_(TestServer::in(script(QStringLiteral("start"), serverFolder(dir_))))
{
}

OwnServer::~OwnServer()
{
    try {
        script(QStringLiteral("stop"), serverFolder(dir_));
    } catch (const std::exception &) {
        // The script's watchdog stops a server left behind.
    }
}

void OwnServer::halt() { script(QStringLiteral("halt"), serverFolder(dir_)); }

void OwnServer::resume() { script(QStringLiteral("resume"), serverFolder(dir_)); }
