#include "platform/http/httpclient.h"

#include "tests/platform/http/tls_test_server.h"

#include <QList>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

http::Settings trusting()
{
    http::Settings s;
    s.caFile = certificateFile();
    s.connectTimeout = 2000ms;
    s.readTimeout = 2000ms;
    return s;
}

TEST(HttpClient, PostsAFormAndReadsTheAnswer)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Post("/echo", [](const httplib::Request &req, httplib::Response &res) {
            res.status = 201;
            res.set_header("X-Reply", "ok");
            // "ação" in WINDOWS-1252, as the answer's charset says.
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("X-Token") + "|" + req.body + "|a\xe7\xe3o",
                            "text/plain; charset=windows-1252");
        });
    });
    http::Settings settings = trusting();
    settings.headers = {{"X-Token", "geral"}, {"Accept", "*/*"}};
    http::Client client(settings);

    http::Request request{http::Method::Post, server.url(QStringLiteral("/echo")),
                          {{"x-token", "deste pedido"}, {"Content-Type", "application/x-www-form-urlencoded"}},
                          http::formEncode({{QStringLiteral("nome"), QStringLiteral("João Silva")},
                                            {QStringLiteral("a&b"), QStringLiteral("1=2")}})};
    const http::Response answer = client.send(request);

    ASSERT_TRUE(answer.completed()) << answer.error.toStdString();
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.reason, "Created");
    EXPECT_EQ(answer.header("x-reply"), "ok");
    EXPECT_EQ(answer.text(), QStringLiteral("POST|application/x-www-form-urlencoded|deste pedido|"
                                            "nome=Jo%C3%A3o%20Silva&a%26b=1%3D2|ação"));
}

TEST(HttpClient, AnHttpErrorStatusIsAnAnswer)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/missing", [](const httplib::Request &, httplib::Response &res) {
            res.status = 404;
            res.set_content("nada", "text/plain");
        });
    });
    http::Client client(trusting());
    const http::Response answer = client.get(server.url(QStringLiteral("/missing")));
    EXPECT_TRUE(answer.completed());
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.reason, "Not Found");
    EXPECT_EQ(answer.body, "nada");
}

TEST(HttpClient, FollowsRedirectsUpToItsLimitAndKeepsCookiesWhenAsked)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/login", [](const httplib::Request &, httplib::Response &res) {
            res.set_header("Set-Cookie", "sessao=1; Path=/");
            res.set_redirect("/meio");
        });
        s.Get("/meio", [](const httplib::Request &, httplib::Response &res) { res.set_redirect("/area"); });
        s.Get("/area", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(req.get_header_value("Cookie") == "sessao=1" ? "dentro" : "fora", "text/plain");
        });
    });
    const QString url = server.url(QStringLiteral("/login"));
    struct Case {
        int maxRedirects;
        bool cookies;
        long status;
        bool completed;
        QByteArray body;
    };
    for (const Case &c : {Case{0, true, 302, true, {}}, Case{1, true, 302, false, {}},
                          Case{2, true, 200, true, "dentro"}, Case{2, false, 200, true, "fora"}}) {
        http::Settings settings = trusting();
        settings.maxRedirects = c.maxRedirects;
        settings.cookies = c.cookies;
        const http::Response answer = http::Client(settings).get(url);
        const std::string label = "redirects " + std::to_string(c.maxRedirects) + (c.cookies ? " cookies" : "");
        EXPECT_EQ(answer.status, c.status) << label;
        EXPECT_EQ(answer.completed(), c.completed) << label;
        if (c.status == 200) {
            EXPECT_EQ(answer.body, c.body) << label;
        }
    }
}

TEST(HttpClient, ARedirectFromHttpsIntoTheClearIsNotFollowed)
{
    httplib::Server plain;
    plain.Get("/hora", [](const httplib::Request &, httplib::Response &res) { res.set_content("10:00", "text/plain"); });
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    std::thread listening([&] { plain.listen_after_bind(); });
    while (!plain.is_running()) std::this_thread::sleep_for(1ms);
    const std::string clear = "http://127.0.0.1:" + std::to_string(plainPort) + "/hora";
    TlsTestServer server([&](httplib::Server &s) {
        s.Get("/hora", [&](const httplib::Request &, httplib::Response &res) { res.set_redirect(clear); });
    });
    http::Settings settings = trusting();
    settings.maxRedirects = 5;
    const http::Response answer = http::Client(settings).get(server.url(QStringLiteral("/hora")));
    EXPECT_FALSE(answer.completed());
    EXPECT_NE(answer.body, "10:00");
    // The same answer asked in the clear is followed as before.
    EXPECT_EQ(http::Client(settings).get(QString::fromStdString(clear)).body, "10:00");
    plain.stop();
    listening.join();
}

TEST(HttpClient, ATransferThatFailsSaysWhy)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
    });
    // Verification stays on: the system's store does not know the test certificate.
    http::Settings untrusted = trusting();
    untrusted.caFile.clear();
    const http::Response refused = http::Client(untrusted).get(server.url(QStringLiteral("/")));
    EXPECT_FALSE(refused.completed());
    EXPECT_TRUE(refused.body.isEmpty());

    const http::Response dead =
        http::Client(trusting()).get(QStringLiteral("https://127.0.0.1:%1/").arg(deadPort()));
    EXPECT_FALSE(dead.completed());
    EXPECT_EQ(dead.status, 0);
}

}  // namespace

namespace {

// A peer that streams without end, or trickles, holds a request no longer
// than its bounds: it fails as a broken transfer does.
TEST(HttpClient, AnAnswerPastTheBodyBoundOrTheTotalTimeFails)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/mil", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        s.Get("/sem-fim", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink &sink) {
                static const std::string chunk(64 * 1024, '[');
                return sink.is_writable() && sink.write(chunk.data(), chunk.size());
            });
        });
        s.Get("/gotejando", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink &sink) {
                std::this_thread::sleep_for(100ms);
                return sink.is_writable() && sink.write("x", 1);
            });
        });
    });
    const struct {
        const char *path;
        qint64 maxBodyBytes;
        std::chrono::milliseconds totalTimeout;
        bool completed;
    } cases[] = {
        {"/mil", 1000, 5000ms, true},
        {"/mil", 999, 5000ms, false},
        {"/sem-fim", 1024 * 1024, 60000ms, false},
        {"/gotejando", 1024 * 1024, 1000ms, false},
    };
    for (const auto &c : cases) {
        http::Settings settings = trusting();
        settings.maxBodyBytes = c.maxBodyBytes;
        settings.totalTimeout = c.totalTimeout;
        const auto start = std::chrono::steady_clock::now();
        const http::Response answer = http::Client(settings).get(server.url(QString::fromLatin1(c.path)));
        const auto took = std::chrono::steady_clock::now() - start;
        const std::string label = std::string(c.path) + " " + std::to_string(c.maxBodyBytes);
        EXPECT_EQ(answer.completed(), c.completed) << label << ": " << answer.error.toStdString();
        EXPECT_LE(answer.body.size(), c.maxBodyBytes) << label;
        EXPECT_LT(took, 10s) << label;
    }
}

TEST(HttpClient, PutAndPatchCarryTheirBodies)
{
    TlsTestServer server([](httplib::Server &s) {
        auto echo = [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(req.method + " " + req.path + " " + req.get_header_value("Content-Type") + " " + req.body,
                            "text/plain");
        };
        s.Put("/cob/abc", echo);
        s.Patch("/cob/abc", echo);
    });
    http::Client client(trusting());
    const QString url = server.url(QStringLiteral("/cob/abc"));
    EXPECT_EQ(client.sendBody(http::Method::Put, url, "{\"a\":1}", "application/json").body,
              "PUT /cob/abc application/json {\"a\":1}");
    EXPECT_EQ(client.sendBody(http::Method::Patch, url, "{\"b\":2}", "application/json").body,
              "PATCH /cob/abc application/json {\"b\":2}");
}

TEST(HttpClient, ShowsItsCertificateToAServerThatAsksForOne)
{
    TlsTestServer server(
        [](httplib::Server &s) {
            s.Get("/", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
        },
        {}, true);
    const TestPki &pki = testPki();
    struct Case {
        const char *label;
        std::optional<http::ClientCertificate> certificate;
        bool accepted;
    };
    const Case cases[] = {
        {"PEM pair", http::ClientCertificate{pki.clientCertificate, pki.clientKey, {}, false}, true},
        {"PFX", http::ClientCertificate{pki.clientPfx, {}, pki.pfxPassword, true}, true},
        {"PFX, wrong password", http::ClientCertificate{pki.clientPfx, {}, QStringLiteral("outra"), true}, false},
        {"stranger", http::ClientCertificate{pki.strangerCertificate, pki.strangerKey, {}, false}, false},
        {"none", std::nullopt, false},
    };
    for (const Case &c : cases) {
        http::Settings settings = trusting();
        settings.clientCertificate = c.certificate;
        const http::Response answer = http::Client(settings).get(server.url(QStringLiteral("/")));
        EXPECT_EQ(answer.completed() && answer.body == "ok", c.accepted) << c.label << ": " << answer.error.toStdString();
    }
}

// A CONNECT proxy on loopback that asks for one user and password and then
// relays the tunnel's bytes both ways.
class TunnelProxy {
public:
    explicit TunnelProxy(QByteArray expectedAuthorization) : expected_(std::move(expectedAuthorization))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            throw std::runtime_error("the test proxy could not listen");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TunnelProxy()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }
    int tunnels() const { return tunnels_; }
    int refusals() const { return refusals_; }

private:
    void serve()
    {
        for (;;) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            handle(client);
            ::close(client);
        }
    }
    void handle(int client)
    {
        QByteArray head;
        char buffer[4096];
        while (!head.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            head.append(buffer, n);
        }
        QByteArray authorization;
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith("proxy-authorization:")) authorization = line.mid(20).trimmed();
        if (authorization != expected_) {
            ++refusals_;
            const QByteArray refusal = "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
                                       "realm=\"t\"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, refusal.constData(), refusal.size(), MSG_NOSIGNAL);
            return;
        }
        const QList<QByteArray> target = head.split(' ').value(1).split(':');
        const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(target.value(1).toInt()));
        if (::connect(upstream, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(upstream);
            return;
        }
        ++tunnels_;
        const QByteArray established = "HTTP/1.1 200 Connection established\r\n\r\n";
        ::send(client, established.constData(), established.size(), MSG_NOSIGNAL);
        pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        for (bool open = true; open && ::poll(fds, 2, 5000) > 0;) {
            for (int i = 0; i < 2 && open; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                open = n > 0 && ::send(fds[1 - i].fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) == n;
            }
        }
        ::close(upstream);
    }

    QByteArray expected_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> tunnels_{0};
    std::atomic<int> refusals_{0};
    std::thread thread_;
};

TEST(HttpClient, GoesThroughAProxyWithItsUser)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
    });
    TunnelProxy proxy("Basic " + QByteArray("caixa:s3nha").toBase64());
    http::Settings settings = trusting();
    settings.proxy = http::Proxy{QStringLiteral("127.0.0.1"), proxy.port(), QStringLiteral("caixa"),
                                 QStringLiteral("s3nha")};
    const http::Response through = http::Client(settings).get(server.url(QStringLiteral("/")));
    EXPECT_TRUE(through.completed()) << through.error.toStdString();
    EXPECT_EQ(through.body, "ok");
    EXPECT_EQ(proxy.tunnels(), 1);

    settings.proxy->password = QStringLiteral("errada");
    EXPECT_FALSE(http::Client(settings).get(server.url(QStringLiteral("/"))).completed());
    EXPECT_EQ(proxy.refusals(), 1);
    EXPECT_EQ(proxy.tunnels(), 1);
}

}  // namespace
