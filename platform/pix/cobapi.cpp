#include "platform/pix/cobapi.h"

#include "platform/clock/clock.h"

#include <QFile>
#include <QRandomGenerator>

#include <nlohmann/json.hpp>

namespace pix {

namespace {

using ordered_json = nlohmann::ordered_json;

// A cached token this close to its end counts as expired.
constexpr int kTokenMarginSeconds = 30;
constexpr long kUnauthorized = 401;

const char *const kStatusTexts[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR",
                                    "REMOVIDA_PELO_PSP"};

std::string utf8(const QString &text) { return text.toStdString(); }
QString fromJson(const ordered_json &value) { return QString::fromStdString(value.get<std::string>()); }

QString stringMember(const ordered_json &object, const char *name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? fromJson(*it) : QString();
}

ordered_json parseObject(const QByteArray &body)
{
    ordered_json parsed = ordered_json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    return parsed.is_object() ? parsed : ordered_json();
}

Cobranca cobrancaDe(const ordered_json &answer)
{
    Cobranca c;
    c.txid = stringMember(answer, "txid");
    c.status = statusDeTexto(stringMember(answer, "status"));
    if (const auto valor = answer.find("valor"); valor != answer.end() && valor->is_object()) {
        const std::string original = utf8(stringMember(*valor, "original"));
        if (const auto parsed = text::Currency::parse(original)) c.valorOriginal = *parsed;
        else throw PixError(QStringLiteral("Valor da cobrança inválido na resposta do PSP: ") +
                            QString::fromStdString(original));
    }
    c.location = stringMember(answer, "location");
    if (const auto loc = answer.find("loc"); c.location.isEmpty() && loc != answer.end() && loc->is_object())
        c.location = stringMember(*loc, "location");
    c.pixCopiaECola = stringMember(answer, "pixCopiaECola");
    if (const auto pix = answer.find("pix"); pix != answer.end() && pix->is_array()) {
        for (const auto &received : *pix)
            if (received.is_object()) c.endToEndIds << stringMember(received, "endToEndId");
    }
    return c;
}

Problema problemaDe(const http::Response &answer)
{
    Problema p;
    p.status = answer.status;
    const ordered_json report = parseObject(answer.body);
    if (!report.is_null()) {
        p.title = stringMember(report, "title");
        p.detail = stringMember(report, "detail");
        p.json = answer.text();
        return p;
    }
    // Not the API's report (a proxy's or a gateway's page): one of ours.
    p.title = QStringLiteral("HTTP %1").arg(answer.status);
    p.detail = answer.text().trimmed().left(500);
    p.json = QString::fromStdString(
        ordered_json{{"status", answer.status}, {"title", utf8(p.title)}, {"detail", utf8(p.detail)}}.dump());
    return p;
}

QByteArray corpoCobranca(const CobSolicitada &cob)
{
    ordered_json body;
    body["calendario"]["expiracao"] = cob.expiracao;
    if (cob.devedor) {
        ordered_json devedor;
        devedor[cob.devedor->documento.size() < 12 ? "cpf" : "cnpj"] = utf8(cob.devedor->documento);
        devedor["nome"] = utf8(cob.devedor->nome);
        body["devedor"] = devedor;
    }
    body["valor"]["original"] = cob.valorOriginal.toPlainString(2);
    if (!cob.chave.isEmpty()) body["chave"] = utf8(cob.chave);
    if (!cob.infoAdicionais.empty()) {
        ordered_json infos = ordered_json::array();
        for (const InfoAdicional &info : cob.infoAdicionais)
            infos.push_back({{"nome", utf8(info.nome)}, {"valor", utf8(info.valor)}});
        body["infoAdicionais"] = infos;
    }
    return QByteArray::fromStdString(body.dump());
}

const char *methodName(http::Method method)
{
    switch (method) {
    case http::Method::Get: return "GET";
    case http::Method::Post: return "POST";
    case http::Method::Put: return "PUT";
    case http::Method::Patch: return "PATCH";
    }
    return "?";
}

http::Settings httpSettings(const PspConfig &config)
{
    http::Settings s;
    s.connectTimeout = std::min(config.timeout, std::chrono::milliseconds(15000));
    s.readTimeout = config.timeout;
    s.totalTimeout = config.timeout;
    s.caFile = config.caFile;
    s.clientCertificate = config.certificado;
    s.proxy = config.proxy;
    s.headers = {{QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")}};
    return s;
}

bool stillValid(const Token &token)
{
    return !token.accessToken.isEmpty() && token.validade.isValid() &&
           wallclock::now().addSecs(kTokenMarginSeconds) < token.validade;
}

}  // namespace

QString textoStatus(StatusCobranca status) { return QString::fromLatin1(kStatusTexts[static_cast<int>(status)]); }

StatusCobranca statusDeTexto(const QString &text)
{
    for (int i = 1; i < static_cast<int>(std::size(kStatusTexts)); ++i)
        if (text == QLatin1String(kStatusTexts[i])) return static_cast<StatusCobranca>(i);
    return StatusCobranca::Nenhum;
}

QString novoTxid()
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString txid;
    for (int i = 0; i < 32; ++i)
        txid += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))]);
    return txid;
}

PspClient::PspClient(PspConfig config) : config_(std::move(config)), http_(httpSettings(config_)) {}

void PspClient::log(const QString &line, int level) const
{
    if (config_.logFile.isEmpty() || config_.logLevel < level) return;
    QFile file(config_.logFile);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;  // a log that cannot be written stops nothing
    file.write((wallclock::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz ")) + line + QLatin1Char('\n'))
                   .toUtf8());
}

QString PspClient::accessToken(bool novo)
{
    if (!novo && token_ && stillValid(*token_)) return token_->accessToken;
    if (!novo && config_.tokenCache) {
        if (const std::optional<Token> cached = config_.tokenCache->LerTokenAutenticacao();
            cached && stillValid(*cached)) {
            token_ = cached;
            return token_->accessToken;
        }
    }
    std::vector<std::pair<QString, QString>> fields = {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                                                       {QStringLiteral("scope"), config_.scopes}};
    http::Request request{http::Method::Post, config_.urlToken, {}, {}};
    request.headers.push_back({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded")});
    if (config_.clientSecret.isEmpty()) {
        fields.emplace_back(QStringLiteral("client_id"), config_.clientId);
    } else {
        request.headers.push_back(
            {QByteArrayLiteral("Authorization"),
             "Basic " + (config_.clientId + QLatin1Char(':') + config_.clientSecret).toUtf8().toBase64()});
    }
    request.body = http::formEncode(fields);
    const QDateTime asked = wallclock::now();
    const http::Response answer = http_.send(request);
    log(QStringLiteral("POST %1 -> %2").arg(config_.urlToken, answer.completed() ? QString::number(answer.status) : answer.error));
    if (!answer.completed()) throw PixError(answer.error);

    const ordered_json body = parseObject(answer.body);
    const QString token = body.is_null() ? QString() : stringMember(body, "access_token");
    if (answer.status / 100 != 2 || token.isEmpty()) {
        QString reason = QStringLiteral("Falha na autenticação junto ao PSP: HTTP %1").arg(answer.status);
        if (!body.is_null()) {
            for (const char *name : {"error", "error_description", "title", "detail"})
                if (const QString part = stringMember(body, name); !part.isEmpty()) reason += QStringLiteral(" - ") + part;
        }
        throw PixError(reason);
    }
    qint64 lifetime = 0;
    if (const auto it = body.find("expires_in"); it != body.end()) {
        if (it->is_number_integer()) lifetime = it->get<qint64>();
        else if (it->is_string()) lifetime = fromJson(*it).toLongLong();
    }
    token_ = Token{token, asked.addSecs(lifetime)};
    if (config_.tokenCache) config_.tokenCache->GravarTokenAutenticacao(*token_);
    return token;
}

http::Response PspClient::enviar(http::Request request, bool novoToken)
{
    request.headers.push_back({QByteArrayLiteral("Authorization"), "Bearer " + accessToken(novoToken).toUtf8()});
    const http::Response answer = http_.send(request);
    // The path only: the query may carry the developer key.
    log(QStringLiteral("%1 %2 -> %3")
            .arg(QLatin1String(methodName(request.method)), request.url.section(QLatin1Char('?'), 0, 0),
                 answer.completed() ? QString::number(answer.status) : answer.error));
    if (!request.body.isEmpty()) log(QStringLiteral("  enviado: ") + QString::fromUtf8(request.body), 2);
    return answer;
}

Resultado PspClient::chamar(http::Method method, const QString &txid, const QString &query, const QByteArray &body)
{
    QString path = config_.urlApi;
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    path += QStringLiteral("/cob/") + QString::fromLatin1(txid.toUtf8().toPercentEncoding());
    QStringList parameters;
    if (!query.isEmpty()) parameters << query;
    if (!config_.parametroChaveDesenvolvedor.isEmpty() && !config_.chaveDesenvolvedor.isEmpty()) {
        parameters << QString::fromLatin1(config_.parametroChaveDesenvolvedor.toUtf8().toPercentEncoding()) +
                          QLatin1Char('=') +
                          QString::fromLatin1(config_.chaveDesenvolvedor.toUtf8().toPercentEncoding());
    }
    const QString url = parameters.isEmpty() ? path : path + QLatin1Char('?') + parameters.join(QLatin1Char('&'));

    http::Request request{method, url, {}, body};
    if (method != http::Method::Get)
        request.headers.push_back({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    http::Response answer = enviar(request, false);
    if (answer.completed() && answer.status == kUnauthorized) answer = enviar(request, true);
    if (!answer.completed()) throw PixError(answer.error);
    log(QStringLiteral("  recebido: ") + answer.text(), 2);

    Resultado result;
    if (answer.status / 100 != 2) {
        result.problema = problemaDe(answer);
        return result;
    }
    const ordered_json parsed = parseObject(answer.body);
    if (parsed.is_null()) throw PixError(QStringLiteral("Resposta inválida do PSP: HTTP %1").arg(answer.status));
    result.cobranca = cobrancaDe(parsed);
    return result;
}

Resultado PspClient::criarCobrancaImediata(const QString &txid, const CobSolicitada &cobranca)
{
    return chamar(http::Method::Put, txid, {}, corpoCobranca(cobranca));
}

Resultado PspClient::consultarCobrancaImediata(const QString &txid, int revisao)
{
    return chamar(http::Method::Get, txid, QStringLiteral("revisao=%1").arg(revisao), {});
}

Resultado PspClient::revisarCobrancaImediata(const QString &txid, StatusCobranca status)
{
    return chamar(http::Method::Patch, txid, {},
                  QByteArray::fromStdString(ordered_json{{"status", utf8(textoStatus(status))}}.dump()));
}

}  // namespace pix
