#pragma once
// An FTP server on loopback for the tests (pyftpdlib, ftpserver.py), with one
// user whose login folder is root(), offering TLS when given a certificate.
// It records every command the clients send, and stops when destroyed.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// The certificate (PEM) and key a server shows to clients that ask for TLS.
struct FtpTls {
    QString certificate;
    QString key;
};

class FtpTestServer {
public:
    // Throws std::runtime_error when the server does not start.
    explicit FtpTestServer(const QString &user = QStringLiteral("loja"), const std::optional<FtpTls> &tls = {});
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    int port() const { return port_; }
    const QString &user() const { return user_; }
    // Made up at start.
    const QString &password() const { return password_; }
    // The user's files: "/" of the FTP session.
    QString root() const;
    // The bytes of the file at `path` under root(); empty when it is missing.
    QByteArray file(const QString &path) const;
    // The commands received so far, one each ("AUTH TLS", "USER loja",
    // "PASS ****", "EPSV", "TYPE I", "STOR img1.jpg").
    QStringList commands() const;

private:
    QTemporaryDir dir_;
    QString user_;
    QString password_;
    QProcess process_;
    int port_ = 0;
};
