#include "shared/core/utils.h"

#include "tests/platform/http/tls_test_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>

#include <future>

namespace {

using namespace std::chrono_literals;

// GetInfor's own settings, trusting the test certificate.
http::Settings trustingTestCertificate()
{
    http::Settings s = shared::GetInforSettings();
    s.caFile = certificateFile();
    return s;
}

void helloRoute(httplib::Server &s)
{
    s.Get("/", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
}

TEST(GetInfor, AnswersTheBodyAfterRedirectsWithTheOriginalRequest)
{
    TlsTestServer server([](httplib::Server &s) {
        s.Get("/inicio", [](const httplib::Request &, httplib::Response &res) { res.set_redirect("/dados"); });
        s.Get("/dados", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(req.get_header_value("User-Agent") + "|" + req.get_header_value("Accept") + "|" +
                                req.get_header_value("Content-Type") + "|Ação",
                            "text/html; charset=utf-8");
        });
    });
    EXPECT_EQ(shared::GetInfor(server.url(QStringLiteral("/inicio")), trustingTestCertificate()),
              QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0|"
                             "text/html, */*|application/x-www-form-urlencoded|Ação"));
}

TEST(GetInfor, AnswersEmptyAtOnceForAnyOtherOutcome)
{
    TlsTestServer modern([](httplib::Server &s) {
        helloRoute(s);
        s.Get("/missing", [](const httplib::Request &, httplib::Response &res) {
            res.status = 404;
            res.set_content("nada", "text/plain");
        });
    });
    TlsTestServer tls10(helloRoute, {TLS1_VERSION, TLS1_VERSION, true});
    TlsTestServer tls13(helloRoute, {TLS1_3_VERSION, TLS1_3_VERSION, false});

    // Both old and new servers answer a client that speaks their protocol,
    // so an empty answer below comes from GetInfor's TLS 1.2 rule.
    http::Settings old;
    old.caFile = certificateFile();
    old.tlsMin = http::TlsVersion::Tls1_0;
    old.cipherList = "ALL:@SECLEVEL=0";
    ASSERT_EQ(http::Client(old).get(tls10.url(QStringLiteral("/"))).body, "ok");
    http::Settings current;
    current.caFile = certificateFile();
    ASSERT_EQ(http::Client(current).get(tls13.url(QStringLiteral("/"))).body, "ok");
    ASSERT_EQ(shared::GetInfor(modern.url(QStringLiteral("/")), trustingTestCertificate()), QStringLiteral("ok"));

    const struct {
        const char *what;
        QString url;
        http::Settings settings;
    } cases[] = {
        {"status 404", modern.url(QStringLiteral("/missing")), trustingTestCertificate()},
        {"dead port", QStringLiteral("https://127.0.0.1:%1/").arg(deadPort()), trustingTestCertificate()},
        {"TLS 1.0 only", tls10.url(QStringLiteral("/")), trustingTestCertificate()},
        {"TLS 1.3 only", tls13.url(QStringLiteral("/")), trustingTestCertificate()},
        {"unknown certificate", modern.url(QStringLiteral("/")), shared::GetInforSettings()},
    };
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(shared::GetInfor(c.url, c.settings), QString()) << c.what;
        EXPECT_LT(clock.elapsed(), 2000) << c.what;
    }
}

TEST(GetInfor, GivesUpOnASilentServerAfterAboutTwoSeconds)
{
    // Takes connections (the kernel does) but never speaks TLS.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    // Completes the handshake but keeps the answer back until the test ends.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    TlsTestServer slow([released](httplib::Server &s) {
        s.Get("/", [released](const httplib::Request &, httplib::Response &res) {
            released.wait_for(10s);
            res.set_content("tarde", "text/plain");
        });
    });

    const struct {
        const char *what;
        QString url;
    } cases[] = {
        {"no handshake", QStringLiteral("https://127.0.0.1:%1/").arg(mute.serverPort())},
        {"no answer", slow.url(QStringLiteral("/"))},
    };
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(shared::GetInfor(c.url, trustingTestCertificate()), QString()) << c.what;
        EXPECT_GE(clock.elapsed(), 1500) << c.what;
        EXPECT_LT(clock.elapsed(), 3500) << c.what;
    }
    release.set_value();
}

}  // namespace
