#include "platform/http/httpclient.h"

#include "tests/platform/http/tls_test_server.h"

#include <gtest/gtest.h>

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
