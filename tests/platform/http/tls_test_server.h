#pragma once
// HTTPS servers on loopback for the client tests: cpp-httplib over a
// self-signed certificate for "localhost" and 127.0.0.1 that the openssl
// command makes once per test program. A client trusts it only by naming
// certificateFile() as its CA file.

#include <httplib.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

// The PEM files of the test certificate; made on first use.
QString certificateFile();
QString privateKeyFile();

struct TlsProtocols {
    int min = 0;  // OpenSSL version constants (TLS1_VERSION ...); 0: library default
    int max = 0;
    // Security level 0 and every cipher, so that old protocols really work.
    bool legacy = false;
};

class TlsTestServer {
public:
    // Registers the routes, then listens on a free loopback port until
    // destroyed.
    explicit TlsTestServer(const std::function<void(httplib::Server &)> &routes, TlsProtocols protocols = {});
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
