#include "caravela/core/api/client.h"

#include "caravela/core/api/json.h"
#include "caravela/core/api/settings.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"

#include <QTcpSocket>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace caravela {

namespace {

using namespace std::chrono_literals;

constexpr int kCheckTimeoutMs = 1600;
constexpr int kMaxRedirects = 35;
// GetInfor reads small answers (an id, a count); the REST answers hold a
// listing of orders: 60,000 orders are some 10 MB. Written out a member a
// line, an answer takes up to some 40 times its size in memory, so its
// bound keeps that near a gigabyte and a half.
constexpr auto kGetInforTotal = 30s;
constexpr qint64 kGetInforMaxBody = 1024 * 1024;
constexpr auto kRestTotal = 300s;
constexpr qint64 kRestMaxBody = 32 * 1024 * 1024;
const QByteArray kAccept = QByteArrayLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
const QByteArray kJson = QByteArrayLiteral("application/json");

std::function<void(const ApiExchange &)> &viewer()
{
    static std::function<void(const ApiExchange &)> installed;
    return installed;
}

QString now()
{
    const QDateTime moment = wallclock::now();
    return text::DateToStr(moment.date()) + u' ' + text::TimeToStr(moment.time());
}

bool isHttps(const QString &url)
{
    return url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// Under one of the configured bases, which must be HTTPS: the only places
// the bearer token may go.
bool underBase(const QString &url, const ApiSettings &settings)
{
    for (const QString &base : {settings.phpBase, settings.restBase}) {
        if (isHttps(base) && url.startsWith(base)) return true;
    }
    return false;
}

http::Settings getInforSettings(const ApiSettings &api)
{
    http::Settings s;
    s.connectTimeout = 1600ms;
    s.readTimeout = 1600ms;
    s.totalTimeout = kGetInforTotal;
    s.maxBodyBytes = kGetInforMaxBody;
    s.maxRedirects = kMaxRedirects;
    s.userAgent = QByteArrayLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    s.tlsMin = http::TlsVersion::Tls1_2;
    s.tlsMax = http::TlsVersion::Tls1_2;
    s.caFile = api.caFile;
    s.cookies = true;
    s.headers = {{QByteArrayLiteral("Accept"), kAccept}, {QByteArrayLiteral("Content-Type"), kJson}};
    return s;
}

// Redirects are followed here, one by one, so that each target is checked
// before the token goes there.
http::Settings restSettings(const ApiSettings &api, const QString &token)
{
    http::Settings s;
    s.connectTimeout = api.restConnectTimeout;
    s.readTimeout = api.restReadTimeout;
    s.totalTimeout = kRestTotal;
    s.maxBodyBytes = kRestMaxBody;
    s.caFile = api.caFile;
    s.headers = {{QByteArrayLiteral("Accept"), kAccept},
                 {QByteArrayLiteral("Accept-Charset"), QByteArrayLiteral("UTF-8,*;q=0.8")},
                 {QByteArrayLiteral("Content-Type"), kJson},
                 {QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()}};
    return s;
}

bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

http::Response sendFollowingRedirects(http::Client &client, http::Request request, const ApiSettings &settings)
{
    for (int redirects = 0;; ++redirects) {
        http::Response answer = client.send(request);
        if (!answer.completed() || !isRedirect(answer.status)) return answer;
        const QString target =
            QUrl(request.url)
                .resolved(QUrl(QString::fromUtf8(answer.header("Location"))))
                .toString(QUrl::FullyEncoded);
        if (!underBase(target, settings))
            throw std::runtime_error("redirecionado para fora dos servidores configurados: " + target.toStdString());
        if (redirects >= kMaxRedirects) throw std::runtime_error("redirecionamentos demais");
        request.url = target;
    }
}

}  // namespace

void setApiExchangeViewer(std::function<void(const ApiExchange &)> viewer_)
{
    viewer() = std::move(viewer_);
}

bool TemInternet()
{
    const QString address = lerApiSettings().checkAddress;
    if (address.isEmpty()) return true;
    const QUrl url(address);
    QTcpSocket socket;
    socket.connectToHost(url.host(), static_cast<quint16>(url.port(isHttps(address) ? 443 : 80)));
    return socket.waitForConnected(kCheckTimeoutMs);
}

QString GetInfor(const QString &url)
{
    return getInforAnswer(url).value_or(QString());
}

std::optional<QString> getInforAnswer(const QString &url, QString *why)
{
    QString failure;
    try {
        if (!TemInternet()) {
            if (why) *why = QStringLiteral("sem conexão com a Internet");
            return std::nullopt;
        }
        if (!isHttps(url)) {
            failure = QStringLiteral("endereço sem https: ") + url;
        } else {
            http::Client client(getInforSettings(lerApiSettings()));
            const http::Response answer = client.get(url);
            if (answer.completed() && (answer.status == 100 || answer.status == 200)) return answer.text();
            failure = answer.completed() ? QStringLiteral("o servidor respondeu HTTP %1").arg(answer.status)
                                         : answer.error;
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    TDM::doSaveLog(QStringLiteral("Erro esta no try do GetInfor "));
    if (why) *why = failure;
    return std::nullopt;
}

bool enviaAPI(const QString &url, const QString &json, const QString &metodo)
{
    MemoResposta.clear();
    if (logHabilitado()) {
        TDM::doSaveLog(QStringLiteral(" ** Posição codigo 1468 **"));
        TDM::doSaveLog(now() + QStringLiteral(" - Inicio EnviaAPI"));
    }
    ApiExchange exchange;
    exchange.url = url;
    exchange.json = json;
    bool answered = false;
    try {
        const ApiSettings settings = lerApiSettings();
        const QString token = lerToken();
        if (token.isEmpty())
            throw std::runtime_error("nenhum token do servidor de força de vendas (secrets.ini [Caravela] Token)");
        if (!underBase(url, settings))
            throw std::runtime_error("endereço fora dos servidores configurados: " + url.toStdString());
        http::Request request;
        request.url = url;
        if (metodo == QLatin1String("POST")) {
            request.method = http::Method::Post;
            request.body = json.toUtf8();
        }
        if (logHabilitado()) TDM::doSaveLog(now() + QStringLiteral(" - EnviaAPI"));
        http::Client client(restSettings(settings, token));
        const http::Response answer = sendFollowingRedirects(client, request, settings);
        exchange.status = answer.status;
        exchange.statusText = QString::fromUtf8(answer.reason);
        exchange.content = answer.body;
        exchange.contentType = QString::fromUtf8(answer.header("Content-Type"));
        exchange.headers = answer.headers;
        if (!answer.completed()) throw std::runtime_error(answer.error.toStdString());
        if (answer.status < 200 || answer.status > 299)
            throw std::runtime_error("o servidor respondeu HTTP " + std::to_string(answer.status));
        // Taken as UTF-8 whatever the answer says.
        MemoResposta = prettyPrintJson(QString::fromUtf8(answer.body));
        answered = true;
    } catch (const std::exception &e) {
        exchange.error = QString::fromUtf8(e.what());
        traceExcept(exchange.error);
        vProcessando = 0;
    }
    exchange.pretty = MemoResposta;
    if (!vSilencioso && viewer()) viewer()(exchange);
    if (logHabilitado()) TDM::doSaveLog(now() + QStringLiteral(" - Fim EnviaAPI"));
    return answered;
}

}  // namespace caravela
