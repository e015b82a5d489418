#include "tests/platform/http/ftp_test_server.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace {

QString commandLog(const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("commands.log")); }

}  // namespace

FtpTestServer::FtpTestServer(const QString &user, const std::optional<FtpTls> &tls)
    : user_(user), password_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("root")))
        throw std::runtime_error("cannot create the FTP server's folder");
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(GOLM_FTP_SERVER_SCRIPT), root(), user_, password_, commandLog(dir_)};
    if (tls) arguments << tls->certificate << tls->key;
    process_.start(QStringLiteral(GOLM_FTP_PYTHON), arguments);
    if (!process_.waitForStarted(10000)) throw std::runtime_error("the FTP server did not start");
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(10000)) throw std::runtime_error("the FTP server did not say its port");
    }
    port_ = process_.readLine().trimmed().toInt();
    if (port_ <= 0) throw std::runtime_error("the FTP server said no port");
}

FtpTestServer::~FtpTestServer()
{
    process_.kill();
    process_.waitForFinished(5000);
}

QString FtpTestServer::root() const { return dir_.filePath(QStringLiteral("root")); }

QByteArray FtpTestServer::file(const QString &path) const
{
    QFile f(root() + u'/' + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FtpTestServer::commands() const
{
    QFile log(commandLog(dir_));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
