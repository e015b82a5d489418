#pragma once
// Client of a payment service provider's immediate-charge API, the central
// bank's PIX "cob" API: OAuth2 client credentials, then
//   PUT   /cob/{txid}             create a charge under our own txid
//   GET   /cob/{txid}?revisao=0   query it
//   PATCH /cob/{txid}             revise it (remove it)
// with the provider's problem JSON on a refusal. Synchronous: callers on the
// GUI thread run it on a worker, one call at a time.
//
// A refusal (any HTTP answer outside 2xx) is a result carrying the problem;
// a transfer without an answer, a refused authentication or an answer that
// is not the API's throws PixError. A call the provider answers 401 (a
// token revoked before its time, a cached one too) is made once more with a
// new token. The provider log never holds a token, a
// secret or the Authorization header.

#include "platform/http/httpclient.h"
#include "platform/text/currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pix {

class PixError : public std::runtime_error {
public:
    explicit PixError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The charge statuses of the API, in their published order.
enum class StatusCobranca { Nenhum, Ativa, Concluida, RemovidaPeloUsuarioRecebedor, RemovidaPeloPsp };
QString textoStatus(StatusCobranca status);  // "ATIVA"; empty for Nenhum
// Nenhum for a text that is none of them.
StatusCobranca statusDeTexto(const QString &text);

// The provider's problem report (RFC 7807).
struct Problema {
    long status = 0;
    QString title;
    QString detail;
    QString json;  // the report as its JSON text
};

struct Devedor {
    QString nome;
    QString documento;  // digits; fewer than 12 go as "cpf", more as "cnpj"
};

struct InfoAdicional {
    QString nome;
    QString valor;
};

struct CobSolicitada {
    QString chave;  // empty: the provider's own key (none is sent)
    int expiracao = 0;  // seconds
    std::optional<Devedor> devedor;
    std::vector<InfoAdicional> infoAdicionais;
    text::Currency valorOriginal;
};

// What the API answers about one charge.
struct Cobranca {
    QString txid;
    StatusCobranca status = StatusCobranca::Nenhum;
    text::Currency valorOriginal;
    QString location;       // the payload's address, without scheme
    QString pixCopiaECola;  // empty when the provider sends none
    QStringList endToEndIds;  // of the PIX received on it, in order
};

struct Resultado {
    std::optional<Cobranca> cobranca;  // set on success
    Problema problema;                 // set on a refusal
    bool ok() const { return cobranca.has_value(); }
};

struct Token {
    QString accessToken;
    QDateTime validade;  // local time
};

// Where a provider's access token is kept between runs.
class TokenCache {
public:
    virtual ~TokenCache() = default;
    // The kept token; nullopt when none or unreadable.
    virtual std::optional<Token> LerTokenAutenticacao() = 0;
    virtual void GravarTokenAutenticacao(const Token &token) = 0;
};

struct PspConfig {
    QString urlApi;    // base of the cob endpoints, e.g. https://host/pix/v2
    QString urlToken;  // OAuth2 token endpoint
    QString clientId;
    QString clientSecret;  // empty: the client id goes in the body, without Basic authentication
    QString scopes = QStringLiteral("cob.write cob.read pix.write pix.read");
    // A developer application key some providers want on every API call,
    // as a query parameter of the given name.
    QString chaveDesenvolvedor;
    QString parametroChaveDesenvolvedor;
    std::optional<http::ClientCertificate> certificado;
    std::optional<http::Proxy> proxy;
    std::chrono::milliseconds timeout{90000};
    QString caFile;  // empty: the system's trusted authorities
    std::shared_ptr<TokenCache> tokenCache;  // null: the token lives only in this client
    QString logFile;  // empty: no log
    int logLevel = 0;  // 0 none, 1 one line a request, 2 and above also the bodies
};

// A txid of our own: 32 random letters and digits (the API takes 26 to 35).
QString novoTxid();

class PspClient {
public:
    explicit PspClient(PspConfig config);

    Resultado criarCobrancaImediata(const QString &txid, const CobSolicitada &cobranca);
    Resultado consultarCobrancaImediata(const QString &txid, int revisao = 0);
    Resultado revisarCobrancaImediata(const QString &txid, StatusCobranca status);

private:
    // The token in hand or the cache's while valid; `novo`: a new one from
    // the provider whatever they hold.
    QString accessToken(bool novo = false);
    http::Response enviar(http::Request request, bool novoToken);
    Resultado chamar(http::Method method, const QString &txid, const QString &query, const QByteArray &body);
    void log(const QString &line, int level = 1) const;

    PspConfig config_;
    http::Client http_;
    std::optional<Token> token_;
};

}  // namespace pix
