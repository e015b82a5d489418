#pragma once
// A MySQL server that is not the store's, on a free loopback port: it greets
// as a MariaDB server (naming the login method of its choice), takes TLS
// with a certificate of the test's when it has one (offering no TLS
// otherwise), and answers the client's login by asking it to switch to
// another login method (the clear-text one unless told otherwise), then
// takes whatever the client sends and lets it in. It records every byte it
// receives, on every connection, as it reads it (inside TLS, as
// decrypted), so that a test can tell what a listener would have got.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

class ImpostorMySql {
public:
    struct Opcoes {
        QString certificado;  // PEM files; empty: the greeting offers no TLS
        QString chave;
        QByteArray metodo = "mysql_clear_password";  // the login method it switches the client to
        QByteArray saudacao = "mysql_native_password";  // the login method its greeting names
    };

    explicit ImpostorMySql(Opcoes opcoes);
    ~ImpostorMySql();
    ImpostorMySql(const ImpostorMySql &) = delete;
    ImpostorMySql &operator=(const ImpostorMySql &) = delete;

    int porta() const { return porta_; }
    // Every byte received so far.
    QByteArray recebido() const;
    // Connections taken, TLS handshakes made, and login packets (the
    // client's answer to the greeting, with its user) received.
    int conexoes() const { return conexoes_; }
    int handshakesTls() const { return handshakes_; }
    int logins() const { return logins_; }

private:
    void servir();
    void atender(int cliente);

    Opcoes opcoes_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::atomic<int> conexoes_{0};
    std::atomic<int> handshakes_{0};
    std::atomic<int> logins_{0};
    mutable std::mutex mutex_;
    QByteArray recebido_;
    std::thread thread_;
};
