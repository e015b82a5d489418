#include "platform/pix/cobapi.h"

#include "tests/platform/pix/fake_psp.h"
#include "tests/support/fb_databases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using pix::StatusCobranca;

pix::PspConfig configFor(const FakePsp &psp)
{
    pix::PspConfig c;
    c.urlApi = psp.urlApi();
    c.urlToken = psp.urlToken();
    c.clientId = QStringLiteral("id-da-loja");
    c.clientSecret = QStringLiteral("segredo-da-loja");
    c.caFile = certificateFile();
    c.timeout = 3000ms;
    return c;
}

pix::CobSolicitada cobDe150()
{
    pix::CobSolicitada cob;
    cob.chave = QStringLiteral("chave@loja.com.br");
    cob.expiracao = 3600;
    cob.devedor = pix::Devedor{QStringLiteral("Cliente Pix"), QStringLiteral("12345678909")};
    cob.infoAdicionais = {{QStringLiteral("order_ref"), QStringLiteral("240510103000")}};
    cob.valorOriginal = text::Currency::fromUnits(150);
    return cob;
}

class MemoryCache : public pix::TokenCache {
public:
    std::optional<pix::Token> token;
    int reads = 0;
    std::optional<pix::Token> LerTokenAutenticacao() override
    {
        ++reads;
        return token;
    }
    void GravarTokenAutenticacao(const pix::Token &t) override { token = t; }
};

TEST(PixCobApi, CreatesQueriesAndRemovesAChargeAndLogsNoSecret)
{
    FakePsp::Options options;
    options.devKeyParameter = QStringLiteral("gw-dev-app-key");
    options.devKey = QStringLiteral("chave-dev-123");
    FakePsp psp(options);
    QTemporaryDir logs(QDir(testTmpFolder()).filePath(QStringLiteral("pixlog-XXXXXX")));
    pix::PspConfig config = configFor(psp);
    config.parametroChaveDesenvolvedor = options.devKeyParameter;
    config.chaveDesenvolvedor = options.devKey;
    config.logFile = logs.filePath(QStringLiteral("pix.log"));
    config.logLevel = 2;
    pix::PspClient client(config);
    const QString txid = pix::novoTxid();
    ASSERT_EQ(txid.size(), 32);

    const pix::Resultado created = client.criarCobrancaImediata(txid, cobDe150());
    ASSERT_TRUE(created.ok()) << created.problema.json.toStdString();
    EXPECT_EQ(created.cobranca->txid, txid);
    EXPECT_EQ(created.cobranca->status, StatusCobranca::Ativa);
    EXPECT_EQ(created.cobranca->valorOriginal, text::Currency::fromUnits(150));
    EXPECT_EQ(created.cobranca->location, QStringLiteral("pix.example.com/qr/v2/") + txid);
    EXPECT_EQ(psp.cobrancas().at(txid).body,
              QStringLiteral(R"({"calendario":{"expiracao":3600},"devedor":{"cpf":"12345678909","nome":"Cliente Pix"},)"
                             R"("valor":{"original":"150.00"},"chave":"chave@loja.com.br",)"
                             R"("infoAdicionais":[{"nome":"order_ref","valor":"240510103000"}]})"));

    psp.pagarNaConsulta = 1;
    const pix::Resultado paid = client.consultarCobrancaImediata(txid);
    ASSERT_TRUE(paid.ok());
    EXPECT_EQ(paid.cobranca->status, StatusCobranca::Concluida);
    EXPECT_EQ(paid.cobranca->endToEndIds, QStringList{QStringLiteral("E12345678202405101000abcdefghijk")});

    const pix::Resultado refused = client.revisarCobrancaImediata(txid, StatusCobranca::RemovidaPeloUsuarioRecebedor);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.problema.status, 400);
    EXPECT_EQ(refused.problema.title, QStringLiteral("Cobrança inválida."));
    EXPECT_EQ(refused.problema.detail, QStringLiteral("A cobrança não pode ser revisada."));
    EXPECT_TRUE(refused.problema.json.contains(QStringLiteral("\"status\":400")));

    const std::vector<FakePsp::Seen> seen = psp.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method + seen[0].path, QStringLiteral("PUT/api/v2/cob/") + txid);
    EXPECT_EQ(seen[1].method, QStringLiteral("GET"));
    EXPECT_TRUE(seen[1].query.contains(QStringLiteral("revisao=0")));
    EXPECT_EQ(seen[2].method, QStringLiteral("PATCH"));
    EXPECT_EQ(seen[2].body, QStringLiteral(R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})"));
    EXPECT_EQ(psp.tokens(), 1);

    QFile log(config.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("PUT ") + psp.urlApi() + QStringLiteral("/cob/") + txid + QStringLiteral(" -> 201")));
    EXPECT_TRUE(logged.contains(QStringLiteral("\"original\":\"150.00\"")));
    for (const QString &secret : {QStringLiteral("token-1"), QStringLiteral("Bearer"), QStringLiteral("Authorization"),
                                  QStringLiteral("segredo-da-loja"), QStringLiteral("chave-dev-123")})
        EXPECT_FALSE(logged.contains(secret)) << secret.toStdString();
}

TEST(PixCobApi, KeepsTheTokenInItsCacheUntilItExpires)
{
    FakePsp psp;
    auto cache = std::make_shared<MemoryCache>();
    pix::PspConfig config = configFor(psp);
    config.tokenCache = cache;
    pix::PspClient(config).consultarCobrancaImediata(QStringLiteral("a1"));
    pix::PspClient(config).consultarCobrancaImediata(QStringLiteral("a2"));
    EXPECT_EQ(psp.tokens(), 1);
    ASSERT_TRUE(cache->token);
    EXPECT_EQ(cache->token->accessToken, QStringLiteral("token-1"));

    cache->token->validade = QDateTime::currentDateTime().addSecs(10);  // about to expire
    pix::PspClient(config).consultarCobrancaImediata(QStringLiteral("a3"));
    EXPECT_EQ(psp.tokens(), 2);
    EXPECT_EQ(cache->token->accessToken, QStringLiteral("token-2"));
}

TEST(PixCobApi, ARevokedTokenIsReplacedOnceForTheSameCall)
{
    FakePsp psp;
    auto cache = std::make_shared<MemoryCache>();
    pix::PspConfig config = configFor(psp);
    config.tokenCache = cache;
    pix::PspClient(config).criarCobrancaImediata(QStringLiteral("a1"), cobDe150());
    psp.revogarTokens();

    const pix::Resultado criada = pix::PspClient(config).criarCobrancaImediata(QStringLiteral("a2"), cobDe150());
    EXPECT_TRUE(criada.ok());
    EXPECT_EQ(psp.tokens(), 2);
    EXPECT_EQ(cache->token->accessToken, QStringLiteral("token-2"));

    // Refused again with the new token: the refusal is the answer, no third token.
    FakePsp::Options exigente;
    exigente.devKeyParameter = QStringLiteral("chave");
    exigente.devKey = QStringLiteral("certa");
    FakePsp outro(exigente);
    pix::PspConfig deOutro = configFor(outro);
    deOutro.parametroChaveDesenvolvedor = exigente.devKeyParameter;
    deOutro.chaveDesenvolvedor = QStringLiteral("errada");
    const pix::Resultado recusada = pix::PspClient(deOutro).consultarCobrancaImediata(QStringLiteral("a3"));
    EXPECT_FALSE(recusada.ok());
    EXPECT_EQ(recusada.problema.status, 401);
    EXPECT_EQ(outro.tokens(), 2);
}

TEST(PixCobApi, AuthenticatesWithTheClientIdAloneWhenThereIsNoSecret)
{
    FakePsp::Options options;
    options.clientSecret.clear();
    FakePsp psp(options);
    pix::PspConfig config = configFor(psp);
    config.clientSecret.clear();
    EXPECT_NO_THROW(pix::PspClient(config).consultarCobrancaImediata(QStringLiteral("a1")));
    EXPECT_EQ(psp.tokens(), 1);
}

TEST(PixCobApi, FailuresWithoutAnAnswerThrow)
{
    FakePsp psp;
    pix::PspConfig wrongSecret = configFor(psp);
    wrongSecret.clientSecret = QStringLiteral("outro");
    pix::PspConfig down = configFor(psp);
    down.urlToken = QStringLiteral("https://127.0.0.1:%1/oauth/token").arg(deadPort());
    pix::PspConfig untrusted = configFor(psp);
    untrusted.caFile = testPki().clientCertificate;
    for (const pix::PspConfig &config : {wrongSecret, down, untrusted})
        EXPECT_THROW(pix::PspClient(config).criarCobrancaImediata(pix::novoTxid(), cobDe150()), pix::PixError);
    EXPECT_TRUE(psp.cobrancas().empty());
    EXPECT_EQ(psp.chamadas(), 0);
}

}  // namespace
