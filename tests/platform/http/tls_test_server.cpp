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

void openssl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error("openssl could not make the test certificates: " +
                                 process.readAllStandardError().toStdString());
    }
}

struct Pki {
    QTemporaryDir dir;
    TestPki files;

    Pki() : dir(folderTemplate())
    {
        if (!dir.isValid()) throw std::runtime_error("no folder for the test certificates");
        auto file = [this](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
        const QStringList newKey = {QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes")};
        auto selfSigned = [&](const QString &subject, const QStringList &extensions, const QString &key,
                              const QString &cert) {
            openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey +
                    QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), subject} +
                    extensions + QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
        };
        auto signedByCa = [&](const QString &subject, const QStringList &extensions, const QString &key,
                              const QString &cert) {
            const QString request = cert + QStringLiteral(".csr");
            openssl(QStringList{QStringLiteral("req")} + newKey + QStringList{QStringLiteral("-subj"), subject} +
                    extensions + QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"), request});
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                     QStringLiteral("-CA"), files.caCertificate, QStringLiteral("-CAkey"), file("ca.key"),
                     QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                     QStringLiteral("-copy_extensions"), QStringLiteral("copyall"), QStringLiteral("-out"), cert});
        };

        files.caCertificate = file("ca.pem");
        selfSigned(QStringLiteral("/CN=Autoridade de teste"),
                   {QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                    QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   file("ca.key"), files.caCertificate);
        files.serverCertificate = file("server.pem");
        files.serverKey = file("server.key");
        signedByCa(QStringLiteral("/CN=localhost"),
                   {QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")},
                   files.serverKey, files.serverCertificate);
        files.clientCertificate = file("client.pem");
        files.clientKey = file("client.key");
        signedByCa(QStringLiteral("/CN=cliente"), {}, files.clientKey, files.clientCertificate);
        files.clientPfx = file("client.pfx");
        files.pfxPassword = QStringLiteral("senha-do-pfx");
        openssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), files.clientCertificate,
                 QStringLiteral("-inkey"), files.clientKey, QStringLiteral("-out"), files.clientPfx,
                 QStringLiteral("-passout"), QStringLiteral("pass:") + files.pfxPassword});
        files.strangerCertificate = file("stranger.pem");
        files.strangerKey = file("stranger.key");
        selfSigned(QStringLiteral("/CN=estranho"), {}, files.strangerKey, files.strangerCertificate);
        files.elsewhereCertificate = file("elsewhere.pem");
        files.elsewhereKey = file("elsewhere.key");
        signedByCa(QStringLiteral("/CN=elsewhere.invalid"),
                   {QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:elsewhere.invalid")},
                   files.elsewhereKey, files.elsewhereCertificate);
        // Private keys as a careful installation keeps them.
        for (const QString &key : {files.clientKey, files.clientPfx, files.strangerKey})
            QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
    }
};

}  // namespace

const TestPki &testPki()
{
    static const Pki pki;
    return pki.files;
}

QString certificateFile() { return testPki().caCertificate; }
QString privateKeyFile() { return testPki().serverKey; }

TlsTestServer::TlsTestServer(const std::function<void(httplib::Server &)> &routes, TlsProtocols protocols,
                             bool requireClientCertificate)
    : server_(std::make_unique<httplib::SSLServer>(
          testPki().serverCertificate.toLocal8Bit().constData(), testPki().serverKey.toLocal8Bit().constData(),
          requireClientCertificate ? testPki().caCertificate.toLocal8Bit().constData() : nullptr))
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
