// The two ways the bridge calls the field-sales service, against the fake
// service on loopback: what goes over the wire, what comes back into
// MemoResposta, and how each failure is told.
#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/program/state.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tests/caravela/support/bridge.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <chrono>

#include <openssl/ssl.h>

namespace {

using namespace caravela;
using Failure = FakeFieldSales::Failure;

const QString kGolden = QStringLiteral(GOLDEN_DIR);

void setConf(const QString &key, const QString &value)
{
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("Caravela"), key, value);
}

FieldSalesUrls urls() { return FieldSalesUrls(lerApiSettings()); }

class ApiClient : public ::testing::Test {
protected:
    ApiClient() { BridgeEnvironment::useServer(server); }

    // The lines that failures traced, without their date and time.
    QStringList excepts() const
    {
        QStringList found;
        for (const QString &line : bridge.traced())
            if (line.contains(QLatin1String(" Except: "))) found << line.mid(line.indexOf(QLatin1String(" Except: ")));
        return found;
    }

    TempGolmRoot root;
    BridgeEnvironment bridge;
    FakeFieldSales server;
};

TEST_F(ApiClient, APostSendsExactlyTheGivenJsonWithTheBearerToken)
{
    const QString body = QStringLiteral(R"([{"codigo_cliente":"7","nome_fantasia":"SÃO JOSÉ","obs":"a/b \"c\""}])");
    enviaAPI(urls().clientes(QStringLiteral("12")), body, QStringLiteral("POST"));

    const auto sent = server.requests(QStringLiteral("clientes"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, QStringLiteral("POST"));
    EXPECT_EQ(sent[0].path, QStringLiteral("/api/clientes/12"));
    EXPECT_EQ(sent[0].body, body.toUtf8());
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    EXPECT_EQ(sent[0].header("accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(sent[0].header("accept-charset"), "UTF-8,*;q=0.8");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer " + FakeFieldSales::kToken.toUtf8());
    EXPECT_EQ(MemoResposta, (QStringList{QStringLiteral("{"), QStringLiteral(R"(  "status":"ok")"), QStringLiteral("}")}));
    EXPECT_EQ(excepts(), QStringList());
}

TEST_F(ApiClient, AGetLeavesTheAnswerPrettyPrintedInMemoResposta)
{
    server.addOrder({.id = QStringLiteral("501"),
                     .codigoUsuario = QStringLiteral("3"),
                     .codigoCliente = QStringLiteral("12"),
                     .razaoSocial = QStringLiteral("MERCADO SÃO JOSÉ LTDA"),
                     .totalPedido = QStringLiteral("1234.5"),
                     .totalDesconto = QStringLiteral("10.5"),
                     .descForpgto = QStringLiteral("BOLETO"),
                     .descParcela = QStringLiteral("30/60"),
                     .datahora = QStringLiteral("2024-05-09 10:15:00"),
                     .obs = QStringLiteral("entregar, após as 14h")});
    server.addOrder({.id = QStringLiteral("400"), .datahora = QStringLiteral("2024-05-01 08:00:00")});

    enviaAPI(urls().getPedido(FakeFieldSales::kEmpresa, QStringLiteral("2024-05-08 01:00:00")), {},
             QStringLiteral("GET"));

    const auto asked = server.requests(QStringLiteral("get_pedido"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params.at(QStringLiteral("datasinc")), QStringLiteral("2024-05-08 01:00:00"));
    EXPECT_EQ(asked[0].body, QByteArray());
    EXPECT_TRUE(matchesGolden(kGolden, QStringLiteral("get_pedido.txt"), MemoResposta));
}

TEST_F(ApiClient, GetInforSendsNoTokenAndAnswersTheBody)
{
    server.addOrder({.id = QStringLiteral("501"), .datahora = QStringLiteral("2024-05-09 10:15:00")});
    EXPECT_EQ(GetInfor(urls().getVerifPedido(FakeFieldSales::kEmpresa)), QStringLiteral(R"([{"contped":"1"}])"));
    const auto asked = server.requests(QStringLiteral("get_VerifPedido"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].header("authorization"), QByteArray());
    EXPECT_EQ(asked[0].header("accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(asked[0].header("content-type"), "application/json");
    EXPECT_EQ(asked[0].header("user-agent"),
              "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList());
}

TEST_F(ApiClient, GetInforAnswersEmptyWithOneLogLineForAnythingButAnAnswer)
{
    FakeFieldSales tls10({TLS1_VERSION, TLS1_VERSION, true});
    FakeFieldSales tls13({TLS1_3_VERSION, TLS1_3_VERSION, false});
    server.failNext(QStringLiteral("get_VerifPedido"), Failure::Status500);
    server.failNext(QStringLiteral("get_buscaforpgto"), Failure::Reset);
    const struct {
        const char *what;
        QString url;
    } rows[] = {
        {"404", server.url(QStringLiteral("/fvendas/api/nada.php"))},
        {"500", urls().getVerifPedido(FakeFieldSales::kEmpresa)},
        {"broken answer", urls().getBuscaForpgto(FakeFieldSales::kEmpresa)},
        {"TLS 1.0 only", tls10.url(QStringLiteral("/fvendas/api/api_pedido.php?funcao=get_VerifPedido&empresa=31"))},
        {"TLS 1.3 only", tls13.url(QStringLiteral("/fvendas/api/api_pedido.php?funcao=get_VerifPedido&empresa=31"))},
        {"dead port", QStringLiteral("https://127.0.0.1:%1/").arg(deadPort())},
        {"plain http", QStringLiteral("http://127.0.0.1:%1/").arg(deadPort())},
    };
    int lines = 0;
    for (const auto &row : rows) {
        EXPECT_EQ(GetInfor(row.url), QString()) << row.what;
        const QStringList log = BridgeEnvironment::logLines();
        ASSERT_EQ(log.size(), ++lines) << row.what;
        EXPECT_TRUE(log.last().endsWith(QLatin1String(" : Erro esta no try do GetInfor "))) << log.last().toStdString();
    }
    EXPECT_TRUE(tls10.requests().empty());
    EXPECT_TRUE(tls13.requests().empty()) << "GetInfor speaks TLS 1.2 only";
}

TEST_F(ApiClient, WithoutInternetGetInforAsksNothing)
{
    setConf(QStringLiteral("EnderecoVerificacao"), QStringLiteral("https://127.0.0.1:%1/").arg(deadPort()));
    EXPECT_FALSE(TemInternet());
    EXPECT_EQ(GetInfor(urls().getVerifPedido(FakeFieldSales::kEmpresa)), QString());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(BridgeEnvironment::logLines(), QStringList());

    setConf(QStringLiteral("EnderecoVerificacao"), server.url(QStringLiteral("/")));
    EXPECT_TRUE(TemInternet());
    setConf(QStringLiteral("EnderecoVerificacao"), {});
    EXPECT_TRUE(TemInternet()) << "no address, no check";
}

TEST_F(ApiClient, AFailedCallIsTracedClearsTheBusyFlagAndLeavesNoAnswer)
{
    setConf(QStringLiteral("TempoRespostaRest"), QStringLiteral("1000"));
    server.failNext(QStringLiteral("get_pedido"), Failure::Status500);
    server.failNext(QStringLiteral("get_ped_item"), Failure::Reset);
    server.delayNext(QStringLiteral("post_pedido"), std::chrono::milliseconds(2000));
    server.addOrder({.id = QStringLiteral("502"), .datahora = QStringLiteral("2024-05-09 10:15:00")});
    server.failNext(QStringLiteral("post_pedido"), Failure::AnswerLost);
    server.answerWith(QStringLiteral("usuarios"), "{\"erro\":\"recusado\"}", 403);
    const struct {
        const char *what;
        QString url;
        const char *why;
    } rows[] = {
        {"500", urls().getPedido(FakeFieldSales::kEmpresa, QStringLiteral("2024-05-08 01:00:00")),
         "o servidor respondeu HTTP 500"},
        {"refused with 403", urls().usuarios(FakeFieldSales::kEmpresa), "o servidor respondeu HTTP 403"},
        {"broken answer", urls().getPedItem(QStringLiteral("501")), ""},
        {"time-out", urls().postPedido(QStringLiteral("501")), ""},
        {"answer lost", urls().postPedido(QStringLiteral("502")), ""},
    };
    for (const auto &row : rows) {
        MemoResposta = QStringList{QStringLiteral("antes")};
        vProcessando = 1;
        enviaAPI(row.url, {}, QStringLiteral("GET"));
        EXPECT_EQ(MemoResposta, QStringList()) << row.what;
        EXPECT_EQ(vProcessando, 0) << row.what;
        const QStringList traced = excepts();
        ASSERT_FALSE(traced.isEmpty()) << row.what;
        EXPECT_TRUE(traced.last().startsWith(QStringLiteral(" Except: ") + QString::fromUtf8(row.why)))
            << row.what << ": " << traced.last().toStdString();
        EXPECT_TRUE(BridgeEnvironment::logLines().last().endsWith(traced.last())) << row.what;
    }
    EXPECT_EQ(excepts().size(), 5);
    EXPECT_EQ(server.order(QStringLiteral("502"))->importado, QStringLiteral("1")) << "it acted before the answer was lost";
}

TEST_F(ApiClient, AnAnswerPastItsBoundsIsAFailedCall)
{
    TlsTestServer endless([](httplib::Server &s) {
        s.Get("/api/sem-fim", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink &sink) {
                static const std::string chunk(256 * 1024, '[');
                return sink.is_writable() && sink.write(chunk.data(), chunk.size());
            });
        });
    });
    setConf(QStringLiteral("EnderecoServidorRest"), endless.url(QStringLiteral("/api/")));
    server.answerWith(QStringLiteral("get_cli_novo"), QByteArray(20000, '[') + QByteArray(20000, ']'));
    const struct {
        const char *what;
        QString url;
        const char *why;
    } rows[] = {
        {"40 KB nested 20000 deep", urls().getCliNovo(FakeFieldSales::kEmpresa), "resposta com mais de 64 níveis"},
        {"an answer without end", endless.url(QStringLiteral("/api/sem-fim")), "a resposta passou de"},
    };
    for (const auto &row : rows) {
        MemoResposta = QStringList{QStringLiteral("antes")};
        vProcessando = 1;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(enviaAPI(row.url, {}, QStringLiteral("GET"))) << row.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << row.what;
        EXPECT_EQ(MemoResposta, QStringList()) << row.what;
        EXPECT_EQ(vProcessando, 0) << row.what;
        ASSERT_FALSE(excepts().isEmpty()) << row.what;
        EXPECT_TRUE(excepts().last().startsWith(QStringLiteral(" Except: ") + QString::fromUtf8(row.why)))
            << row.what << ": " << excepts().last().toStdString();
    }
}

// The bounds leave room for the largest listing a sales force makes.
TEST_F(ApiClient, ATenMegabyteAnswerOfSixtyThousandOrdersIsTakenWhole)
{
    constexpr int kOrders = 60000;
    QByteArray answer = "[";
    for (int i = 1; i <= kOrders; ++i) {
        if (i > 1) answer += ',';
        answer += R"({"id":")" + QByteArray::number(i) +
                  R"(","codigo_usuario":"3","codigo_cliente":"12","razao_social":"MERCADO SAO JOSE LTDA ME",)"
                  R"("total_pedido":"1234.50","total_desconto":"10.50","DescForpgto":"BOLETO BANCARIO",)"
                  R"("DescParcela":"30/60/90","datahora":"2024-05-09 10:15:00","obs":null,"importado":"0"})";
    }
    answer += ']';
    ASSERT_GT(answer.size(), 10'000'000);
    server.answerWith(QStringLiteral("get_pedido"), answer);

    EXPECT_TRUE(enviaAPI(urls().getPedido(FakeFieldSales::kEmpresa, QStringLiteral("2024-05-08 01:00:00")), {},
                         QStringLiteral("GET")));

    EXPECT_EQ(excepts(), QStringList());
    ASSERT_EQ(MemoResposta.size(), 2 + 13 * kOrders);
    EXPECT_EQ(MemoResposta.value(MemoResposta.size() - 3), QStringLiteral(R"(    "importado":"0")"));
    EXPECT_EQ(MemoResposta.value(MemoResposta.size() - 13), QStringLiteral(R"(    "id":"60000",)"));
}

TEST_F(ApiClient, AnAnswerThatIsNoJsonIsNoFailureButLeavesNoAnswer)
{
    server.failNext(QStringLiteral("get_cli_novo"), Failure::Html);
    MemoResposta = QStringList{QStringLiteral("antes")};
    enviaAPI(urls().getCliNovo(FakeFieldSales::kEmpresa), {}, QStringLiteral("GET"));
    EXPECT_EQ(MemoResposta, QStringList());
    EXPECT_EQ(excepts(), QStringList());
}

TEST_F(ApiClient, TheTokenGoesNowhereButToATrustedConfiguredServer)
{
    FakeFieldSales tls10({TLS1_VERSION, TLS1_VERSION, true});
    const QString pedidos = urls().getPedido(FakeFieldSales::kEmpresa, QStringLiteral("2024-05-08 01:00:00"));

    setConf(QStringLiteral("CertificadosConfiaveis"), {});
    enviaAPI(pedidos, {}, QStringLiteral("GET"));
    setConf(QStringLiteral("CertificadosConfiaveis"), certificateFile());
    enviaAPI(server.url(QStringLiteral("/outra/api_pedido.php?funcao=get_pedido")), {}, QStringLiteral("GET"));
    BridgeEnvironment::useServer(tls10);
    enviaAPI(FieldSalesUrls(lerApiSettings()).getPedItem(QStringLiteral("1")), {}, QStringLiteral("GET"));
    setConf(QStringLiteral("EnderecoApiPhp"), tls10.url(QStringLiteral("/fvendas/api/")).replace(QLatin1String("https"), QLatin1String("http")));
    enviaAPI(tls10.url(QStringLiteral("/fvendas/api/api_pedido.php")).replace(QLatin1String("https"), QLatin1String("http")), {},
             QStringLiteral("GET"));

    EXPECT_EQ(excepts().size(), 4) << excepts().join(u'\n').toStdString();
    EXPECT_TRUE(server.requests().empty()) << "an untrusted certificate, an address outside the bases";
    EXPECT_TRUE(tls10.requests().empty()) << "TLS 1.0, plain HTTP";
}

TEST_F(ApiClient, WithoutATokenNothingIsSent)
{
    TempGolmRoot fresh;
    BridgeEnvironment::useServer(server, {});
    enviaAPI(urls().getCliNovo(FakeFieldSales::kEmpresa), {}, QStringLiteral("GET"));
    EXPECT_TRUE(server.requests().empty());
    ASSERT_EQ(excepts().size(), 1);
    EXPECT_TRUE(excepts()[0].contains(QLatin1String("secrets.ini [Caravela] Token")));
}

TEST_F(ApiClient, RedirectsAreFollowedOnlyWithinTheConfiguredBases)
{
    TlsTestServer redirecting([](httplib::Server &s) {
        s.Get("/api/dentro", [](const httplib::Request &, httplib::Response &res) { res.set_redirect("/api/destino"); });
        s.Get("/api/fora", [](const httplib::Request &, httplib::Response &res) {
            res.set_redirect("https://127.0.0.1/api/destino");
        });
        s.Get("/api/datasinc", [](const httplib::Request &, httplib::Response &res) {
            res.set_redirect("/api/destino?datasinc=2024-05-08%2001:00:00");
        });
        s.Get("/api/destino", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content("{\"auth\":\"" + req.get_header_value("Authorization") + "\",\"datasinc\":\"" +
                                req.get_param_value("datasinc") + "\"}",
                            "application/json");
        });
    });
    setConf(QStringLiteral("EnderecoServidorRest"), redirecting.url(QStringLiteral("/api/")));

    enviaAPI(redirecting.url(QStringLiteral("/api/dentro")), {}, QStringLiteral("GET"));
    EXPECT_EQ(MemoResposta.value(1), QStringLiteral(R"(  "auth":"Bearer token-de-teste",)"));
    enviaAPI(redirecting.url(QStringLiteral("/api/datasinc")), {}, QStringLiteral("GET"));
    EXPECT_EQ(MemoResposta.value(2), QStringLiteral(R"(  "datasinc":"2024-05-08 01:00:00")"))
        << "an encoded value keeps its encoding on the way";
    enviaAPI(redirecting.url(QStringLiteral("/api/fora")), {}, QStringLiteral("GET"));
    EXPECT_EQ(MemoResposta, QStringList());
    ASSERT_EQ(excepts().size(), 1);
    EXPECT_TRUE(excepts()[0].contains(QLatin1String("https://127.0.0.1/api/destino")));
}

TEST_F(ApiClient, TheExchangeIsShownOnlyWhenTheBridgeIsNotQuiet)
{
    std::vector<ApiExchange> seen;
    setApiExchangeViewer([&](const ApiExchange &exchange) { seen.push_back(exchange); });
    const QString url = urls().produtos(FakeFieldSales::kEmpresa);

    vSilencioso = true;
    enviaAPI(url, QStringLiteral("[]"), QStringLiteral("POST"));
    vSilencioso = false;
    enviaAPI(url, QStringLiteral("[{}]"), QStringLiteral("POST"));
    setApiExchangeViewer({});

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, url);
    EXPECT_EQ(seen[0].json, QStringLiteral("[{}]"));
    EXPECT_EQ(seen[0].status, 200);
    EXPECT_EQ(seen[0].content, "{\"status\":\"ok\"}");
    EXPECT_EQ(seen[0].contentType, QStringLiteral("application/json"));
    EXPECT_EQ(seen[0].error, QString());
    EXPECT_EQ(seen[0].pretty, MemoResposta);
}

}  // namespace
