#include "platform/http/httpclient.h"

#include "platform/text/codepage.h"

#include <QFile>
#include <QList>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace http {

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
    });
}

long sslVersion(const Settings &s)
{
    auto minimum = [](TlsVersion v) -> long {
        switch (v) {
        case TlsVersion::Tls1_0: return CURL_SSLVERSION_TLSv1_0;
        case TlsVersion::Tls1_1: return CURL_SSLVERSION_TLSv1_1;
        case TlsVersion::Tls1_2: return CURL_SSLVERSION_TLSv1_2;
        case TlsVersion::Tls1_3: return CURL_SSLVERSION_TLSv1_3;
        }
        throw std::logic_error("unknown TLS version");
    };
    auto maximum = [](std::optional<TlsVersion> v) -> long {
        if (!v) return CURL_SSLVERSION_MAX_DEFAULT;
        switch (*v) {
        case TlsVersion::Tls1_0: return CURL_SSLVERSION_MAX_TLSv1_0;
        case TlsVersion::Tls1_1: return CURL_SSLVERSION_MAX_TLSv1_1;
        case TlsVersion::Tls1_2: return CURL_SSLVERSION_MAX_TLSv1_2;
        case TlsVersion::Tls1_3: return CURL_SSLVERSION_MAX_TLSv1_3;
        }
        throw std::logic_error("unknown TLS version");
    };
    return minimum(s.tlsMin) | maximum(s.tlsMax);
}

// A request header replaces a client-wide header of the same name.
Headers mergedHeaders(const Headers &common, const Headers &own)
{
    Headers merged;
    for (const Header &h : common) {
        const bool replaced = std::any_of(own.begin(), own.end(), [&](const Header &o) {
            return o.name.compare(h.name, Qt::CaseInsensitive) == 0;
        });
        if (!replaced) merged.push_back(h);
    }
    merged.insert(merged.end(), own.begin(), own.end());
    return merged;
}

class HeaderList {
public:
    explicit HeaderList(const Headers &headers)
    {
        // curl would otherwise wait for "100 Continue" before larger bodies.
        append(QByteArrayLiteral("Expect:"));
        for (const Header &h : headers) append(h.name + ": " + h.value);
    }
    ~HeaderList() { curl_slist_free_all(list_); }
    HeaderList(const HeaderList &) = delete;
    HeaderList &operator=(const HeaderList &) = delete;
    curl_slist *get() const { return list_; }

private:
    void append(const QByteArray &line)
    {
        curl_slist *next = curl_slist_append(list_, line.constData());
        if (!next) throw std::bad_alloc();
        list_ = next;
    }
    curl_slist *list_ = nullptr;
};

// The answer's body, up to its bound: past it the transfer stops.
struct BodySink {
    QByteArray &body;
    qint64 limit;
    bool exceeded = false;
};

size_t collectBody(char *data, size_t size, size_t count, void *target)
{
    auto &sink = *static_cast<BodySink *>(target);
    const auto length = static_cast<qsizetype>(size * count);
    if (sink.body.size() + length > sink.limit) {
        sink.exceeded = true;
        return 0;  // a short write ends the transfer
    }
    sink.body.append(data, length);
    return size * count;
}

// Keeps the status line's reason and the header lines of the latest answer
// only: each status line (an interim answer or a redirect) starts anew.
size_t collectHeader(char *data, size_t size, size_t count, void *target)
{
    auto &response = *static_cast<Response *>(target);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 200 OK": what follows the version and the code.
        response.reason = line.split(' ').mid(2).join(' ');
        response.headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        response.headers.push_back({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

// An FTP server's reply lines come as headers: "230" is a login taken.
size_t noteLogin(char *data, size_t size, size_t count, void *target)
{
    if (QByteArray(data, static_cast<qsizetype>(size * count)).startsWith("230")) *static_cast<bool *>(target) = true;
    return size * count;
}

size_t readFile(char *buffer, size_t size, size_t count, void *source)
{
    const qint64 read = static_cast<QFile *>(source)->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

// The path of a file in an FTP folder, each level percent-encoded; a folder
// that starts with "/" starts at the server's root ("%2F"), any other at
// the login folder.
QByteArray ftpPath(const QString &folder, const QString &name)
{
    QByteArray path("/");
    if (folder.startsWith(u'/')) path += "%2F";
    for (const QString &level : folder.split(u'/', Qt::SkipEmptyParts)) path += level.toUtf8().toPercentEncoding() + '/';
    return path + name.toUtf8().toPercentEncoding();
}

class Url {
public:
    Url() : url_(curl_url())
    {
        if (!url_) throw std::bad_alloc();
    }
    ~Url() { curl_url_cleanup(url_); }
    Url(const Url &) = delete;
    Url &operator=(const Url &) = delete;

    // False, with the reason in `error`, for a part the library refuses.
    bool set(CURLUPart part, const QByteArray &value, QString &error)
    {
        const CURLUcode rc = curl_url_set(url_, part, value.constData(), 0);
        if (rc != CURLUE_OK) error = QString::fromUtf8(curl_url_strerror(rc));
        return rc == CURLUE_OK;
    }
    CURLU *get() const { return url_; }

private:
    CURLU *url_;
};

template <typename T>
void setOption(CURL *curl, CURLoption option, T value)
{
    const CURLcode rc = curl_easy_setopt(curl, option, value);
    if (rc != CURLE_OK) throw std::runtime_error(std::string("libcurl option refused: ") + curl_easy_strerror(rc));
}

// The settings' time-outs of a transfer; it always has an overall one.
void setTimeouts(CURL *curl, const Settings &settings)
{
    const std::chrono::milliseconds total =
        settings.totalTimeout.count() > 0 ? settings.totalTimeout : kDefaultTotalTimeout;
    setOption(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    setOption(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    if (settings.readTimeout.count() > 0) {
        // Below one byte per second for the whole period counts as silence.
        setOption(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        setOption(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>((settings.readTimeout.count() + 999) / 1000));
    }
}

// The TLS of a transfer: the settings' protocols, ciphers and trusted
// certificates (`caFile`, which must live until the transfer ends), and the
// peer's certificate and name always checked.
void setTls(CURL *curl, const Settings &settings, const QByteArray &caFile)
{
    setOption(curl, CURLOPT_SSLVERSION, sslVersion(settings));
    if (!settings.cipherList.isEmpty()) setOption(curl, CURLOPT_SSL_CIPHER_LIST, settings.cipherList.constData());
    if (!caFile.isEmpty()) {
        setOption(curl, CURLOPT_CAINFO, caFile.constData());
        setOption(curl, CURLOPT_CAPATH, static_cast<const char *>(nullptr));
    }
    setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

}  // namespace

struct Client::Handle {
    CURL *curl = nullptr;
    ~Handle() { curl_easy_cleanup(curl); }
};

QByteArray Response::header(const QByteArray &name) const
{
    QByteArray value;
    for (const Header &h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0) value = h.value;
    return value;
}

QString Response::text() const
{
    QByteArray charset;
    for (QByteArray part : header("Content-Type").split(';')) {
        part = part.trimmed();
        if (part.toLower().startsWith("charset=")) charset = part.mid(8).trimmed().replace('"', "");
    }
    const QByteArray lower = charset.toLower();
    if (lower.isEmpty() || lower == "utf-8" || lower == "utf8") return QString::fromUtf8(body);
    try {
        return text::fromCodePage(body, QString::fromLatin1(charset));
    } catch (const std::invalid_argument &) {
        return QString::fromUtf8(body);
    }
}

Client::Client(Settings settings) : settings_(std::move(settings)), handle_(std::make_unique<Handle>())
{
    initCurlOnce();
    handle_->curl = curl_easy_init();
    if (!handle_->curl) throw std::runtime_error("libcurl could not create a transfer");
}

Client::~Client() = default;
Client::Client(Client &&) noexcept = default;
Client &Client::operator=(Client &&) noexcept = default;

Response Client::send(const Request &request)
{
    CURL *curl = handle_->curl;
    // A reset keeps open connections and the cookies of earlier answers.
    curl_easy_reset(curl);

    Response response;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = request.url.toUtf8();
    const HeaderList headers(mergedHeaders(settings_.headers, request.headers));

    setOption(curl, CURLOPT_URL, url.constData());
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request sent over https is never followed into the clear.
    const bool seguro = request.url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
    setOption(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    setTimeouts(curl, settings_);
    setOption(curl, CURLOPT_FOLLOWLOCATION, settings_.maxRedirects > 0 ? 1L : 0L);
    setOption(curl, CURLOPT_MAXREDIRS, static_cast<long>(settings_.maxRedirects));
    if (!settings_.userAgent.isEmpty()) setOption(curl, CURLOPT_USERAGENT, settings_.userAgent.constData());
    const QByteArray caFile = settings_.caFile.toLocal8Bit();
    setTls(curl, settings_, caFile);
    if (settings_.cookies) setOption(curl, CURLOPT_COOKIEFILE, "");
    // The option texts must live until the transfer ends.
    QByteArray certFile, keyFile, keyPassword, proxyHost, proxyUser, proxyPassword;
    if (const auto &cert = settings_.clientCertificate) {
        certFile = cert->certificateFile.toLocal8Bit();
        setOption(curl, CURLOPT_SSLCERT, certFile.constData());
        setOption(curl, CURLOPT_SSLCERTTYPE, cert->pkcs12 ? "P12" : "PEM");
        if (!cert->pkcs12) {
            keyFile = cert->keyFile.toLocal8Bit();
            setOption(curl, CURLOPT_SSLKEY, keyFile.constData());
            setOption(curl, CURLOPT_SSLKEYTYPE, "PEM");
        }
        if (!cert->password.isEmpty()) {
            keyPassword = cert->password.toUtf8();
            setOption(curl, CURLOPT_KEYPASSWD, keyPassword.constData());
        }
    }
    if (const auto &proxy = settings_.proxy) {
        proxyHost = proxy->host.toUtf8();
        setOption(curl, CURLOPT_PROXY, proxyHost.constData());
        setOption(curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        if (proxy->port > 0) setOption(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy->port));
        if (!proxy->user.isEmpty()) {
            proxyUser = proxy->user.toUtf8();
            proxyPassword = proxy->password.toUtf8();
            setOption(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            setOption(curl, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    }
    setOption(curl, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == Method::Get) {
        setOption(curl, CURLOPT_HTTPGET, 1L);
    } else {
        setOption(curl, CURLOPT_POSTFIELDS, request.body.constData());
        setOption(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method == Method::Put) setOption(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        if (request.method == Method::Patch) setOption(curl, CURLOPT_CUSTOMREQUEST, "PATCH");
    }
    BodySink body{response.body, settings_.maxBodyBytes > 0 ? settings_.maxBodyBytes : kDefaultMaxBodyBytes};
    setOption(curl, CURLOPT_WRITEFUNCTION, &collectBody);
    setOption(curl, CURLOPT_WRITEDATA, &body);
    setOption(curl, CURLOPT_HEADERFUNCTION, &collectHeader);
    setOption(curl, CURLOPT_HEADERDATA, &response);
    setOption(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (body.exceeded) {
        response.body.clear();
        response.error = QStringLiteral("a resposta passou de %1 bytes").arg(body.limit);
    } else if (rc != CURLE_OK) {
        response.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
    }
    // The buffer dies with this call.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, static_cast<char *>(nullptr));
    return response;
}

Response Client::get(const QString &url)
{
    return send({Method::Get, url, {}, {}});
}

Response Client::post(const QString &url, const QByteArray &body, const QByteArray &contentType)
{
    return sendBody(Method::Post, url, body, contentType);
}

Response Client::sendBody(Method method, const QString &url, const QByteArray &body, const QByteArray &contentType)
{
    return send({method, url, {{QByteArrayLiteral("Content-Type"), contentType}}, body});
}

FtpResult Client::upload(const FtpUpload &upload)
{
    FtpResult result;
    QFile source(upload.localFile);
    if (!source.open(QIODevice::ReadOnly)) {
        result.error = source.errorString();
        return result;
    }
    Url url;
    if (!url.set(CURLUPART_SCHEME, "ftp", result.error) || !url.set(CURLUPART_HOST, upload.host.toUtf8(), result.error) ||
        !url.set(CURLUPART_PORT, QByteArray::number(upload.port > 0 ? upload.port : 21), result.error) ||
        !url.set(CURLUPART_PATH, ftpPath(upload.folder, upload.remoteName), result.error))
        return result;

    CURL *curl = handle_->curl;
    curl_easy_reset(curl);
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray user = upload.user.toUtf8();
    const QByteArray password = upload.password.toUtf8();
    setOption(curl, CURLOPT_CURLU, url.get());
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    setOption(curl, CURLOPT_NOPROXY, "*");
    setOption(curl, CURLOPT_USERNAME, user.constData());
    setOption(curl, CURLOPT_PASSWORD, password.constData());
    setTimeouts(curl, settings_);
    // The login and the file over TLS unless the server has none to offer.
    const QByteArray caFile = settings_.caFile.toLocal8Bit();
    setOption(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    setOption(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    setTls(curl, settings_, caFile);
    // Passive (the server opens the data port), binary, one session that
    // ends with a QUIT.
    setOption(curl, CURLOPT_FTP_USE_EPSV, 1L);
    setOption(curl, CURLOPT_TRANSFERTEXT, 0L);
    setOption(curl, CURLOPT_FORBID_REUSE, 1L);
    setOption(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    setOption(curl, CURLOPT_UPLOAD, 1L);
    setOption(curl, CURLOPT_READFUNCTION, &readFile);
    setOption(curl, CURLOPT_READDATA, &source);
    setOption(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.size()));
    setOption(curl, CURLOPT_HEADERFUNCTION, &noteLogin);
    setOption(curl, CURLOPT_HEADERDATA, &result.loggedIn);
    setOption(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, static_cast<char *>(nullptr));
    curl_easy_setopt(curl, CURLOPT_CURLU, static_cast<CURLU *>(nullptr));
    return result;
}

QByteArray formEncode(const std::vector<std::pair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    return out;
}

}  // namespace http
