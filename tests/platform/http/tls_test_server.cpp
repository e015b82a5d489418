#include "tests/platform/http/tls_test_server.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpServer>

#include <openssl/ssl.h>

#include <chrono>
#include <stdexcept>

namespace {

// Under the build tree when the test runner says where.
QString folderTemplate()
{
    const QString base = qEnvironmentVariable("GOLM_TEST_TMP", QDir::tempPath());
    QDir().mkpath(base);
    return QDir(base).filePath(QStringLiteral("tls-XXXXXX"));
}

struct Certificate {
    QTemporaryDir dir;
    QString cert;
    QString key;

    Certificate() : dir(folderTemplate())
    {
        if (!dir.isValid()) throw std::runtime_error("no folder for the test certificate");
        cert = dir.filePath(QStringLiteral("cert.pem"));
        key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            throw std::runtime_error("openssl could not make the test certificate: " +
                                     openssl.readAllStandardError().toStdString());
        }
    }
};

const Certificate &certificate()
{
    static const Certificate c;
    return c;
}

}  // namespace

QString certificateFile() { return certificate().cert; }
QString privateKeyFile() { return certificate().key; }

TlsTestServer::TlsTestServer(const std::function<void(httplib::Server &)> &routes, TlsProtocols protocols)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile().toLocal8Bit().constData(),
                                                   privateKeyFile().toLocal8Bit().constData()))
{
    if (!server_->is_valid()) throw std::runtime_error("the test TLS server could not load its certificate");
    SSL_CTX *ctx = server_->ssl_context();
    if (protocols.legacy) {
        SSL_CTX_set_security_level(ctx, 0);
        SSL_CTX_set_cipher_list(ctx, "ALL:@SECLEVEL=0");
    }
    // Set after the system's configuration, which may ask for more.
    SSL_CTX_set_min_proto_version(ctx, protocols.min);
    SSL_CTX_set_max_proto_version(ctx, protocols.max);
    routes(*server_);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test TLS server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a loop that already runs.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsTestServer::~TlsTestServer()
{
    server_->stop();
    thread_.join();
}

QString TlsTestServer::url(const QString &path) const
{
    return QStringLiteral("https://localhost:%1%2").arg(port_).arg(path);
}

int deadPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) throw std::runtime_error("no free loopback port");
    return probe.serverPort();  // closed again when `probe` goes
}
