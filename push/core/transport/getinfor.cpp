#include "push/core/transport/getinfor.h"

#include "push/core/transport/server.h"

#include <QUrl>

namespace push {

namespace {

using namespace std::chrono_literals;

// The reason phrases of RFC 9110 for the statuses a web server gives.
QString reasonPhrase(long status)
{
    switch (status) {
    case 300: return QStringLiteral("Multiple Choices");
    case 301: return QStringLiteral("Moved Permanently");
    case 302: return QStringLiteral("Found");
    case 303: return QStringLiteral("See Other");
    case 304: return QStringLiteral("Not Modified");
    case 307: return QStringLiteral("Temporary Redirect");
    case 308: return QStringLiteral("Permanent Redirect");
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 405: return QStringLiteral("Method Not Allowed");
    case 408: return QStringLiteral("Request Timeout");
    case 409: return QStringLiteral("Conflict");
    case 410: return QStringLiteral("Gone");
    case 413: return QStringLiteral("Content Too Large");
    case 414: return QStringLiteral("URI Too Long");
    case 415: return QStringLiteral("Unsupported Media Type");
    case 422: return QStringLiteral("Unprocessable Content");
    case 429: return QStringLiteral("Too Many Requests");
    case 500: return QStringLiteral("Internal Server Error");
    case 501: return QStringLiteral("Not Implemented");
    case 502: return QStringLiteral("Bad Gateway");
    case 503: return QStringLiteral("Service Unavailable");
    case 504: return QStringLiteral("Gateway Timeout");
    default: return {};
    }
}

QString statusText(long status)
{
    const QString reason = reasonPhrase(status);
    return QStringLiteral("HTTP %1").arg(status) + (reason.isEmpty() ? QString() : u' ' + reason);
}

}  // namespace

Resposta Requisitar(const QString &aURL, const QString &varq, const QString &tipo, const http::Settings &settings)
{
    // The addresses are the setting's host followed by a path.
    if (aURL.startsWith(u'/'))
        return {false, QStringLiteral("servidor não configurado (servicogolm.ini [ServicoGOLM] Servidor)")};
    // The posts carry the company's figures and its users' password digests.
    if (QUrl(aURL).scheme() != QLatin1String("https"))
        return {false, QStringLiteral("Endereço recusado, não é https: ") + aURL};
    const bool post = tipo == QLatin1String("POST");
    http::Response answer;
    try {
        http::Client client(settings);
        answer = post ? client.post(aURL, http::formEncode({{QStringLiteral("file"), varq}}),
                                    QByteArrayLiteral("application/x-www-form-urlencoded"))
                      : client.get(aURL);
    } catch (const std::exception &e) {
        return {false, QString::fromUtf8(e.what())};
    }
    if (!answer.completed()) return {false, answer.error};
    const long status = answer.status;
    if (status != 100 && (status < 200 || status > 299)) return {false, statusText(status)};
    const bool body = !post && (status == 100 || status == 200);
    return {true, body ? answer.text() : QString()};
}

QString GetInfor(const QString &aURL, const QString &varq, const QString &tipo)
{
    return RequisitarGetInfor(aURL, varq, tipo).texto;
}

Resposta RequisitarGetInfor(const QString &aURL, const QString &varq, const QString &tipo)
{
    return Requisitar(aURL, varq, tipo, pushSettings(800ms));
}

}  // namespace push
