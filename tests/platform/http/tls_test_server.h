#pragma once
// HTTPS servers on loopback for the client tests: cpp-httplib over
// certificates that the openssl command makes once per test program: a test
// authority, a server certificate for "localhost" and 127.0.0.1 signed by
// it, a client certificate signed by it (also as a PFX), a stranger's
// self-signed client certificate and a server certificate of the authority
// for another host. A client trusts the server only by naming
// certificateFile() as its CA file.

#include <httplib.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

struct TestPki {
    QString caCertificate;
    QString serverCertificate;
    QString serverKey;
    QString clientCertificate;  // signed by the test authority
    QString clientKey;
    QString clientPfx;  // the same certificate and key, under pfxPassword
    QString pfxPassword;
    QString strangerCertificate;  // self-signed: no server of these tests trusts it
    QString strangerKey;
    // Signed by the test authority for "elsewhere.invalid" only: a server
    // showing it is not the one asked for at localhost or 127.0.0.1.
    QString elsewhereCertificate;
    QString elsewhereKey;
};
// Made on first use, in a folder that lives as long as the test program.
const TestPki &testPki();

// The test authority's certificate, which signed the server's.
QString certificateFile();
QString privateKeyFile();  // the server's key

struct TlsProtocols {
    int min = 0;  // OpenSSL version constants (TLS1_VERSION ...); 0: library default
    int max = 0;
    // Security level 0 and every cipher, so that old protocols really work.
    bool legacy = false;
};

class TlsTestServer {
public:
    // Registers the routes, then listens on a free loopback port until
    // destroyed. With `requireClientCertificate` a client without a
    // certificate of the test authority fails the handshake.
    explicit TlsTestServer(const std::function<void(httplib::Server &)> &routes, TlsProtocols protocols = {},
                           bool requireClientCertificate = false);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer &) = delete;
    TlsTestServer &operator=(const TlsTestServer &) = delete;

    int port() const { return port_; }
    // "https://localhost:<port><path>"
    QString url(const QString &path) const;

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

// A loopback port on which nothing listens.
int deadPort();
