#pragma once
// The programs' one HTTP(S) and FTP client: synchronous, over libcurl.
// Certificate verification is always on; a caller may name the only
// certificates to trust, present a client certificate (mutual TLS) and go
// through a proxy. Every request is bounded: its answer's body by a size and
// the whole request by a time. An HTTP status is an answer, not a failure:
// only a transfer that did not complete (connection, time-out, TLS, too many
// redirects, a body past its bound) fills Response::error. FTP stores files:
// passive, binary, over TLS where the server offers it.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace http {

enum class Method { Get, Post, Put, Patch };

enum class TlsVersion { Tls1_0, Tls1_1, Tls1_2, Tls1_3 };

struct Header {
    QByteArray name;
    QByteArray value;
};
using Headers = std::vector<Header>;

// The certificate the client shows when the server asks for one: a PEM
// certificate with its PEM key, or one PKCS#12 (PFX) file holding both.
struct ClientCertificate {
    QString certificateFile;  // PEM, or the PFX when `pkcs12`
    QString keyFile;          // PEM; unused for a PFX
    QString password;         // of the PFX, or of an encrypted PEM key
    bool pkcs12 = false;
};

// An HTTP proxy; HTTPS goes through it by CONNECT.
struct Proxy {
    QString host;
    int port = 0;  // zero: the library's default
    QString user;  // empty: no proxy authentication
    QString password;
};

// The bounds of a request whose caller sets none.
inline constexpr std::chrono::milliseconds kDefaultTotalTimeout{120000};
inline constexpr qint64 kDefaultMaxBodyBytes = 64 * 1024 * 1024;

// What every request of one client shares.
struct Settings {
    std::chrono::milliseconds connectTimeout{10000};  // connection and TLS handshake
    // Longest silence while a request waits for data; whole seconds, rounded
    // up. Zero: no limit.
    std::chrono::milliseconds readTimeout{30000};
    // The whole request, answer included; zero or less: the default.
    std::chrono::milliseconds totalTimeout{kDefaultTotalTimeout};
    // The longest answer body taken; zero or less: the default.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;
    int maxRedirects = 0;                       // zero: a redirect is the answer; never from https to http
    QByteArray userAgent;
    TlsVersion tlsMin = TlsVersion::Tls1_2;
    std::optional<TlsVersion> tlsMax;  // none: the newest the library has
    QByteArray cipherList;             // OpenSSL syntax; empty: the library's choice
    // The only certificates to trust (a PEM file); empty: the system's store.
    QString caFile;
    // Keep the cookies that answers set and send them back, for the life of
    // the client.
    bool cookies = false;
    Headers headers;  // sent with every request
    std::optional<ClientCertificate> clientCertificate;
    // None: the environment's proxy variables, as libcurl reads them.
    std::optional<Proxy> proxy;
};

struct Request {
    Method method = Method::Get;
    QString url;
    Headers headers;  // in addition to Settings::headers; a same name replaces
    QByteArray body;
};

struct Response {
    long status = 0;   // of the last answer, after redirects; 0 when none came
    QByteArray reason;  // its status line's reason phrase ("OK"); empty when it has none
    Headers headers;   // of the last answer
    QByteArray body;
    QString error;     // empty when the transfer completed

    bool completed() const { return error.isEmpty(); }
    // The last value of a header, its name matched without regard to case;
    // empty when absent.
    QByteArray header(const QByteArray &name) const;
    // The body decoded by the charset of Content-Type (UTF-8 when none).
    QString text() const;
};

// A file stored on an FTP server. The user and password go to the server as
// the login, never into an address.
struct FtpUpload {
    QString host;
    int port = 0;  // zero: 21
    QString user;
    QString password;
    // Where the file goes: "/a/b" from the server's root, "a/b" from the
    // login folder, empty for the login folder itself. Each level that is
    // missing is created.
    QString folder;
    QString remoteName;
    QString localFile;  // the file sent, byte for byte
};

struct FtpResult {
    // The server took the login (a failure before it may be worth another try).
    bool loggedIn = false;
    QString error;  // empty when the file was stored

    bool stored() const { return error.isEmpty(); }
};

class Client {
public:
    explicit Client(Settings settings = {});
    ~Client();
    Client(Client &&) noexcept;
    Client &operator=(Client &&) noexcept;
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    const Settings &settings() const { return settings_; }

    // Never throws for a failed transfer; see Response::error.
    Response send(const Request &request);
    Response get(const QString &url);
    Response post(const QString &url, const QByteArray &body, const QByteArray &contentType);
    // A request with a body: POST, PUT or PATCH.
    Response sendBody(Method method, const QString &url, const QByteArray &body, const QByteArray &contentType);
    // Stores a file by FTP in passive mode, as binary, on one session that
    // ends with the call. The session asks for TLS (AUTH TLS) before the
    // login and checks the server's certificate as for https; it goes on in
    // the clear only when the server offers no TLS. Never throws for a failed
    // transfer; see FtpResult.
    FtpResult upload(const FtpUpload &upload);

private:
    struct Handle;
    Settings settings_;
    std::unique_ptr<Handle> handle_;
};

// "a=1&b=x%20y": names and values percent-encoded as UTF-8.
QByteArray formEncode(const std::vector<std::pair<QString, QString>> &fields);

}  // namespace http
