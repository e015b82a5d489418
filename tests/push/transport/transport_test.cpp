// The push's requests against a real HTTPS server on loopback.
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/getinfor.h"
#include "push/core/transport/server.h"

#include "tests/platform/http/tls_test_server.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What the fake service received, request by request.
struct Received {
    std::mutex mutex;
    std::vector<httplib::Request> requests;

    void record(const httplib::Request &req)
    {
        std::lock_guard lock(mutex);
        requests.push_back(req);
    }
    std::size_t size()
    {
        std::lock_guard lock(mutex);
        return requests.size();
    }
    httplib::Request last()
    {
        std::lock_guard lock(mutex);
        return requests.back();
    }
};

// The mobile management service: posts are taken (200 with a body the
// client must not read), the schedule answers by the CNPJ asked.
std::function<void(httplib::Server &)> fakeService(Received &received)
{
    return [&received](httplib::Server &s) {
        s.Post("/apimobile/post/recusa.php", [](const httplib::Request &, httplib::Response &res) {
            res.status = 500;
        });
        s.Post(R"(/apimobile/post/.*)", [&received](const httplib::Request &req, httplib::Response &res) {
            received.record(req);
            res.set_content("gravado", "text/html");
        });
        s.Get("/apimobile/api_dadosemp.php", [&received](const httplib::Request &req, httplib::Response &res) {
            received.record(req);
            const std::string cnpj = req.get_param_value("cnpj");
            if (cnpj == "204") {
                res.status = 204;
            } else if (cnpj == "404") {
                res.status = 404;
                res.set_content("nada", "text/plain");
            } else {
                res.set_content(R"({"dados":[{"cnpj":")" + cnpj + R"(","sinc_min":"5"}]})",
                                "application/json; charset=utf-8");
            }
        });
    };
}

http::Settings trusting()
{
    http::Settings s = push::pushSettings(1600ms);
    s.caFile = certificateFile();
    return s;
}

TEST(PushTransport, PostsTheEnvelopeAsTheFormFieldFileExactly)
{
    Received received;
    TlsTestServer server(fakeService(received));
    const QString address = push::postAddress(server.url({}), push::endpoints::Empresa);
    ASSERT_EQ(address, server.url(QStringLiteral("/apimobile/post/post_empresa.php?funcao=post_emp")));

    push::Envelope empty;
    push::Envelope escaped;
    escaped.add(push::Item()
                    .add("cnpj", QStringLiteral("12.345.678/0001-90"))
                    .add("nome", QStringLiteral("Loja \"Boa\" C:\\Vendas\r\nSegunda linha\tção")));
    escaped.add(push::Item().add("cnpj", QStringLiteral("2")).add("x", QString(QChar(1))));
    const struct {
        const push::Envelope &envelope;
        const char *golden;
    } cases[] = {
        {empty, R"({"Dados":[]})"},
        {escaped, "{\"Dados\":[{\"cnpj\":\"12.345.678/0001-90\",\"nome\":\"Loja \\\"Boa\\\" C:\\\\Vendas\\r\\nSegunda "
                  "linha\\tção\"},{\"cnpj\":\"2\",\"x\":\"\\u0001\"}]}"},
    };
    for (const auto &c : cases) {
        const QString json = c.envelope.text();
        EXPECT_EQ(json, QString::fromUtf8(c.golden));
        const push::Resposta resposta = push::Requisitar(address, json, QStringLiteral("POST"), trusting());
        EXPECT_TRUE(resposta.aceita);
        EXPECT_EQ(resposta.texto, QString()) << "the reply of a post is not read";
        const httplib::Request req = received.last();
        EXPECT_EQ(req.get_param_value("funcao"), "post_emp");
        EXPECT_EQ(req.get_param_value("file"), c.golden);
        EXPECT_EQ(req.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    }
}

TEST(PushTransport, SendsTheClientHeadersOnEveryRequest)
{
    Received received;
    TlsTestServer server(fakeService(received));
    push::Requisitar(push::scheduleAddress(server.url({}), QStringLiteral("1")), {}, QStringLiteral("GET"), trusting());
    push::Requisitar(push::postAddress(server.url({}), push::endpoints::Usuario), QStringLiteral("{}"),
                     QStringLiteral("POST"), trusting());
    ASSERT_EQ(received.size(), 2u);
    for (const httplib::Request &req : received.requests) {
        EXPECT_EQ(req.get_header_value("User-Agent"),
                  "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
        EXPECT_EQ(req.get_header_value("Accept"), "text/html, */*");
        EXPECT_EQ(req.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    }
}

TEST(PushTransport, TheScheduleQueryCarriesTheCnpjPercentEncoded)
{
    Received received;
    TlsTestServer server(fakeService(received));
    const QString address = push::scheduleAddress(server.url({}), QStringLiteral("12.345.678/0001-90&x=1"));
    EXPECT_TRUE(address.endsWith(QStringLiteral("?funcao=get_dadosemp&cnpj=12.345.678%2F0001-90%26x%3D1")));
    const push::Resposta resposta = push::Requisitar(address, {}, QStringLiteral("GET"), trusting());
    EXPECT_TRUE(resposta.aceita);
    EXPECT_EQ(resposta.texto, QStringLiteral(R"({"dados":[{"cnpj":"12.345.678/0001-90&x=1","sinc_min":"5"}]})"));
}

TEST(PushTransport, AnswersEachOutcomeAsItsText)
{
    Received received;
    TlsTestServer server(fakeService(received));
    const QString get = QStringLiteral("GET");
    const struct {
        const char *what;
        QString url;
        QString tipo;
        bool aceita;
        QString texto;
    } cases[] = {
        {"GET 200", push::scheduleAddress(server.url({}), QStringLiteral("7")), get, true,
         QStringLiteral(R"({"dados":[{"cnpj":"7","sinc_min":"5"}]})")},
        {"GET 204", push::scheduleAddress(server.url({}), QStringLiteral("204")), get, true, QString()},
        {"GET 404", push::scheduleAddress(server.url({}), QStringLiteral("404")), get, false,
         QStringLiteral("HTTP 404 Not Found")},
        {"POST 500", server.url(QStringLiteral("/apimobile/post/recusa.php")), QStringLiteral("POST"), false,
         QStringLiteral("HTTP 500 Internal Server Error")},
    };
    for (const auto &c : cases) {
        const push::Resposta resposta = push::Requisitar(c.url, QStringLiteral("{}"), c.tipo, trusting());
        EXPECT_EQ(resposta.aceita, c.aceita) << c.what;
        EXPECT_EQ(resposta.texto, c.texto) << c.what;
    }
}

TEST(PushTransport, AServiceNotToBeTrustedGetsNothing)
{
    Received received;
    TlsTestServer trusted(fakeService(received));
    Received receivedOld;
    TlsTestServer tls10(fakeService(receivedOld), {TLS1_VERSION, TLS1_VERSION, true});
    const QString path = QStringLiteral("/apimobile/api_dadosemp.php?funcao=get_dadosemp&cnpj=1");
    const struct {
        const char *what;
        QString url;
        http::Settings settings;
    } cases[] = {
        {"dead port", QStringLiteral("https://127.0.0.1:%1%2").arg(deadPort()).arg(path), trusting()},
        {"unknown certificate", trusted.url(path), push::pushSettings(1600ms)},
        {"TLS 1.0 only", tls10.url(path), trusting()},
        {"plain http", QStringLiteral("http://localhost:%1%2").arg(trusted.port()).arg(path), trusting()},
    };
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        const push::Resposta resposta = push::Requisitar(c.url, QStringLiteral("{}"), QStringLiteral("POST"), c.settings);
        EXPECT_FALSE(resposta.aceita) << c.what;
        EXPECT_FALSE(resposta.texto.isEmpty()) << c.what;
        EXPECT_LT(clock.elapsed(), 2000) << c.what;
    }
    EXPECT_EQ(push::Requisitar(QStringLiteral("http://localhost/x"), {}, QStringLiteral("GET"), trusting()).texto,
              QStringLiteral("Endereço recusado, não é https: http://localhost/x"));
    EXPECT_EQ(received.size(), 0u);
    EXPECT_EQ(receivedOld.size(), 0u);
}

TEST(PushTransport, ARedirectIsFollowedOnlyWithinHttps)
{
    // A plain server that would take what the redirect sends it.
    httplib::Server plain;
    std::atomic<int> plainRequests{0};
    plain.Get(".*", [&](const httplib::Request &, httplib::Response &res) {
        ++plainRequests;
        res.set_content("aberto", "text/plain");
    });
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    std::thread listening([&] { plain.listen_after_bind(); });

    Received received;
    TlsTestServer server([&](httplib::Server &s) {
        s.Get("/seguro", [](const httplib::Request &, httplib::Response &res) { res.set_redirect("/destino"); });
        s.Get("/destino", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
        s.Get("/aberto", [plainPort](const httplib::Request &, httplib::Response &res) {
            res.set_redirect("http://127.0.0.1:" + std::to_string(plainPort) + "/x");
        });
    });
    EXPECT_EQ(push::Requisitar(server.url(QStringLiteral("/seguro")), {}, QStringLiteral("GET"), trusting()).texto,
              QStringLiteral("ok"));
    const push::Resposta resposta =
        push::Requisitar(server.url(QStringLiteral("/aberto")), {}, QStringLiteral("GET"), trusting());
    plain.stop();
    listening.join();
    EXPECT_FALSE(resposta.aceita);
    EXPECT_EQ(plainRequests, 0);
}

TEST(PushTransport, TheInstallationNamesTheHostAndTheAuthorityToTrust)
{
    TempGolmRoot root;
    Received received;
    TlsTestServer server(fakeService(received));
    root.writeFile(QStringLiteral("servicogolm.ini"), "[ServicoGOLM]\r\nServidor=" + server.url({}).toUtf8() +
                                                          "/\r\nCertificadoCA=" + certificateFile().toUtf8() + "\r\n");
    EXPECT_EQ(push::pushHost(), server.url({}));
    EXPECT_EQ(push::GetInfor(push::scheduleAddress(push::pushHost(), QStringLiteral("9")), {}, QStringLiteral("GET")),
              QStringLiteral(R"({"dados":[{"cnpj":"9","sinc_min":"5"}]})"));
}

}  // namespace
