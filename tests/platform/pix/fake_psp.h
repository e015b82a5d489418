#pragma once
// A payment service provider on loopback for the PIX tests: the cob API and
// an OAuth2 token endpoint over TLS (tests/platform/http certificates),
// keeping its charges in memory. Its behaviour is switched by the public
// fields; what it saw is read back through the accessors.

#include "tests/platform/http/tls_test_server.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

class FakePsp {
public:
    struct Options {
        bool requireClientCertificate = false;
        QString clientId = QStringLiteral("id-da-loja");
        QString clientSecret = QStringLiteral("segredo-da-loja");  // empty: client id in the body
        int tokenLifetimeSeconds = 3600;
        QString devKeyParameter;  // with devKey: every API call must carry it
        QString devKey;
        bool copiaECola = true;  // false: answers without pixCopiaECola
    };

    struct Cob {
        QString status = QStringLiteral("ATIVA");
        QString valor;
        QString body;  // the creating request
        int consultas = 0;
    };

    struct Seen {
        QString method;
        QString path;
        QString query;
        QString body;
    };

    FakePsp() : FakePsp(Options{}) {}
    explicit FakePsp(Options options);

    QString urlApi() const { return server_->url(QStringLiteral("/api/v2")); }
    QString urlToken() const { return server_->url(QStringLiteral("/oauth/token")); }

    // --- Behaviour ---------------------------------------------------------
    std::atomic<int> pagarNaConsulta{0};    // this GET of a charge finds it CONCLUIDA (0: never)
    std::atomic<int> expirarNaConsulta{0};  // this GET finds it REMOVIDA_PELO_PSP
    std::atomic<bool> recusarCriacao{false};
    std::atomic<bool> recusarRemocao{false};
    std::atomic<int> atrasoMs{0};            // every cob answer waits this long
    std::atomic<int> perderCriacaoMs{0};     // a creation is made, then its answer waits this long

    // --- What it saw -------------------------------------------------------
    int tokens() const;
    std::map<QString, Cob> cobrancas() const;
    int ativas() const;
    std::vector<Seen> seen() const;
    int maxSimultaneas() const { return maxInFlight_; }
    // The API calls made (token requests not counted).
    int chamadas() const;

    // Every token issued so far is refused from now on (401), as a provider
    // that revoked them.
    void revogarTokens();

    // Makes a charge as if an earlier run had made it.
    void criar(const QString &txid, const QString &valor, const QString &status = QStringLiteral("ATIVA"));

private:
    bool authorised(const httplib::Request &req, httplib::Response &res);
    QString answer(const QString &txid, const Cob &cob) const;

    Options options_;
    mutable std::mutex mutex_;
    std::map<QString, Cob> cobs_;
    QStringList tokensIssued_;
    QStringList tokensRevoked_;
    std::vector<Seen> seen_;
    std::atomic<int> inFlight_{0};
    std::atomic<int> maxInFlight_{0};
    std::unique_ptr<TlsTestServer> server_;
};
