#include "tests/support/fb_server.h"

#include "tests/support/fb_databases.h"
#include "tests/support/serverfiles.h"

#include <stdexcept>

namespace {

QString serverFolder(const QTemporaryDir &dir)
{
    if (!dir.isValid()) throw std::runtime_error("cannot create a folder for a Firebird server");
    return dir.filePath(QStringLiteral("server"));
}

// Runs fbserver.sh `action` on `folder` and gives the folder back; throws
// with the script's output when it fails.
QString script(const QString &action, const QString &folder)
{
    runServerScript("fbserver", action, folder, 120'000);
    return folder;
}

}  // namespace

TestServer TestServer::running() { return in(testTmpFolder() + QStringLiteral("/fbserver")); }

TestServer TestServer::in(const QString &folder)
{
    return TestServer(readServerPort(folder, "fbserver"),
                      {QStringLiteral("SYSDBA"),
                       QString::fromUtf8(readServerFile(folder, QStringLiteral("password"), "fbserver"))});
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
