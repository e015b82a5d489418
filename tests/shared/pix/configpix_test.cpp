#include "tests/shared/pix/pix_fixture.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/ini/secrets.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fb_databases.h"

#include <QFile>

namespace {

using shared::FluxoPagamentoPix;
using pix::StatusCobranca;

class ConfigPixRow : public FirebirdTest {};

TEST_F(ConfigPixRow, ReadsTheFirstRowWithoutItsClearSecrets)
{
    {
        fb::Transaction tx(db());
        EXPECT_EQ(shared::lerConfigPix(tx).PIX_PSP, 0);
        fb::execute(tx, QStringLiteral("INSERT INTO CONFIG_PIX (ID, RECEBEDOR_NOME, PIX_PSP, AMBIENTE, TIMEOUT, "
                                       "BANCO_CLIENTSECRET, PROXY_PORTA, COBRANCA_EXPIRAR) "
                                       "VALUES (2, 'OUTRA', 4, 1, 1, 'x', '1', 1)"));
        fb::execute(tx, QStringLiteral("INSERT INTO CONFIG_PIX (ID, RECEBEDOR_NOME, RECEBEDOR_CIDADE, PIX_PSP, "
                                       "AMBIENTE, TIMEOUT, BANCO_CLIENTSECRET, PROXY_PORTA, COBRANCA_EXPIRAR) "
                                       "VALUES (1, 'Padaria Boa Vista ', 'Maringá', 3, 2, 30000, 'segredo', "
                                       "'3128', 900)"));
        tx.commit();
    }
    fb::Transaction tx(db());
    const shared::ConfigPix c = shared::lerConfigPix(tx);
    EXPECT_EQ(c.RECEBEDOR_NOME, QStringLiteral("Padaria Boa Vista"));
    EXPECT_EQ(c.RECEBEDOR_CIDADE, QStringLiteral("Maringá"));
    EXPECT_EQ(c.PIX_PSP, 3);
    EXPECT_EQ(c.AMBIENTE, 2);
    EXPECT_EQ(c.TIMEOUT, 30000);
    EXPECT_EQ(c.PROXY_PORTA, QStringLiteral("3128"));
    EXPECT_EQ(c.COBRANCA_EXPIRAR, 900);
    EXPECT_TRUE(c.BANCO_CHAVEPIX.isEmpty());
    EXPECT_EQ(c.LOG_NIVEL, 0);
}

bool aguardando(const FluxoPagamentoPix &f) { return f.telaHabilitada() && f.status() == StatusCobranca::Ativa; }

TEST_F(PixFlowTest, MutualTlsWithAPemPairOrAPfx)
{
    const TestPki &pki = testPki();
    FakePsp::Options options;
    options.requireClientCertificate = true;
    struct Case {
        const char *label;
        int indice;
        QString certificate, key, pfx;
        bool charged;
    };
    const Case cases[] = {
        {"PEM pair", 2, pki.clientCertificate, pki.clientKey, {}, true},
        {"PFX", 3, {}, {}, pki.clientPfx, true},
        {"stranger's certificate", 7, pki.strangerCertificate, pki.strangerKey, {}, false},
    };
    ini::writeSecret(QStringLiteral("PIX"), QStringLiteral("SENHA_CERT"), pki.pfxPassword);
    for (const Case &c : cases) {
        usePsp(options, c.indice);
        config.BANCO_ARQ_CERTIFICADO = c.certificate;
        config.BANCO_ARQ_CHAVEPRIVADA = c.key;
        config.ARQUIVO_CERT_PFX = c.pfx;
        ultima.reset();
        auto fluxo = novoFluxo();
        fluxo->abrir(config, QStringLiteral("150,00"));
        ASSERT_TRUE(esperar([&] { return aguardando(*fluxo) || fluxo->encerrado(); })) << c.label;
        EXPECT_EQ(psp->cobrancas().size(), c.charged ? 1u : 0u) << c.label;
        EXPECT_EQ(fluxo->encerrado(), !c.charged) << c.label;
    }
    EXPECT_TRUE(dialogs->shownTexts().last().startsWith(QStringLiteral("Erro ao consumir API: ")));

    // A server the installation does not trust gets nothing.
    usePsp({}, 1);
    ini::IniFile(paths::pixIni())
        .writeString(QStringLiteral("PIX"), QStringLiteral("ARQUIVO_CA"), pki.strangerCertificate);
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_EQ(psp->tokens(), 0);
}

TEST_F(PixFlowTest, AKeyOthersCanReadIsRefused)
{
    const TestPki &pki = testPki();
    const QString key = root.writeFile(QStringLiteral("certs/aberta.key"), [&] {
        QFile f(pki.clientKey);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    usePsp({}, 2);
    config.BANCO_ARQ_CERTIFICADO = pki.clientCertificate;
    config.BANCO_ARQ_CHAVEPRIVADA = key;
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("Aviso: O arquivo ") + key +
                                                    QStringLiteral(" pode ser lido por outros usuários")));
    EXPECT_TRUE(fluxo->encerrado());
    EXPECT_EQ(psp->tokens(), 0);
}

TEST_F(PixFlowTest, IndexZeroTakesItsCredentialsFromTheSecretsAndSendsAnOrderReference)
{
    FakePsp::Options options;
    options.clientId = QStringLiteral("id-secreto");
    usePsp(options, 0);
    ini::writeSecret(QStringLiteral("PIX"), QStringLiteral("BANCO_CLIENTID"), QStringLiteral("id-secreto"));
    ini::IniFile(paths::pixIni()).writeString(QStringLiteral("PIX"), QStringLiteral("CPF_DEVEDOR"),
                                                QStringLiteral("123.456.789-09"));
    ScopedFakeClock clock(QDateTime(QDate(2024, 5, 10), QTime(10, 30, 5)));
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("99,90"));
    ASSERT_TRUE(esperar([&] { return aguardando(*fluxo); }));
    EXPECT_EQ(psp->cobrancas().begin()->second.body,
              QStringLiteral(R"({"calendario":{"expiracao":600},"devedor":{"cpf":"12345678909","nome":"Cliente Pix"},)"
                             R"("valor":{"original":"99.90"},"infoAdicionais":[{"nome":"order_ref","valor":"240510103005"}]})"));
}

TEST_F(PixFlowTest, IndexOneSendsItsDeveloperKeyAndLogsInTheLogsFolder)
{
    FakePsp::Options options;
    options.devKeyParameter = QStringLiteral("gw-dev-app-key");
    options.devKey = QStringLiteral("chave-dev-777");
    usePsp(options, 1);
    config.BANCO_DEVELAPPKEY = options.devKey;
    config.LOG_ARQUIVO = QStringLiteral("C:\\GOLM\\Logs\\pix.log");
    config.LOG_NIVEL = 2;

    auto semParametro = novoFluxo();
    semParametro->abrir(config, QStringLiteral("150,00"));
    EXPECT_TRUE(dialogs->shown().at(0).text.startsWith(
        QStringLiteral("Aviso: Parâmetro da chave de desenvolvedor não configurado")));
    EXPECT_EQ(psp->tokens(), 0);

    ini::IniFile(paths::pixIni()).writeString(QStringLiteral("PSP1"), QStringLiteral("PARAMETRO_CHAVE_DEV"),
                                                options.devKeyParameter);
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardando(*fluxo); }));
    const QString log = QString::fromUtf8(root.readFile(QStringLiteral("Logs/pix.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("/cob/") + fluxo->txid() + QStringLiteral(" -> 201")));
    for (const QString &secret : {QStringLiteral("token-1"), QStringLiteral("segredo-da-loja"), options.devKey})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

}  // namespace
