#include "tests/shared/pix/pix_fixture.h"

#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "platform/pix/brcode.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

using shared::FluxoPagamentoPix;
using shared::ProgramaPix;
using pix::StatusCobranca;
using dialogs::Button;

const text::Currency k150 = text::Currency::fromUnits(150);

// Waits for the charge to be shown and polled.
bool aguardandoPagamento(const FluxoPagamentoPix &f)
{
    return f.telaHabilitada() && f.status() == StatusCobranca::Ativa;
}

TEST_F(PixFlowTest, PaidOnTheTenthQueryClosesPaid)
{
    psp->pagarNaConsulta = 11;  // the query after the creation, then ten timed ones
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    EXPECT_FALSE(fluxo->telaHabilitada());
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));

    EXPECT_TRUE(fluxo->pago());
    EXPECT_EQ(fluxo->consultas(), 10);
    EXPECT_EQ(fluxo->textoStatus(), QStringLiteral("PAGAMENTO FINALIZADO"));
    EXPECT_EQ(fluxo->corStatus(), QColor(0x1F, 0xE3, 0x09));
    EXPECT_EQ(fluxo->dica(), QStringLiteral("Aprovado Ok"));
    EXPECT_EQ(fluxo->endToEndId(), QStringLiteral("E12345678202405101000abcdefghijk"));
    EXPECT_EQ(fechamentos, 1);
    EXPECT_FALSE(ultima.has_value());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(QLatin1Char('|')).toStdString();

    const auto cobs = psp->cobrancas();
    ASSERT_EQ(cobs.size(), 1u);
    EXPECT_EQ(cobs.begin()->first, fluxo->txid());
    EXPECT_EQ(fluxo->copiaECola(), QStringLiteral("00020101021226PIXFAKE") + fluxo->txid() + QStringLiteral("6304ABCD"));
    EXPECT_FALSE(fluxo->qrCode().isNull());
    // No debtor while the CPF setting is empty.
    EXPECT_FALSE(cobs.begin()->second.body.contains(QStringLiteral("devedor")));
    EXPECT_TRUE(cobs.begin()->second.body.contains(QStringLiteral(R"("valor":{"original":"150.00"})")));
}

TEST_F(PixFlowTest, WithoutCopyAndPasteTheQrComesFromTheLocation)
{
    FakePsp::Options options;
    options.copiaECola = false;
    usePsp(options);
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    const QString payload = fluxo->copiaECola();
    EXPECT_TRUE(payload.startsWith(QStringLiteral("000201010212")));
    EXPECT_TRUE(payload.contains(QStringLiteral("0014br.gov.bcb.pix2554pix.example.com/qr/v2/") + fluxo->txid()));
    EXPECT_TRUE(payload.contains(QStringLiteral("5910Loja Teste6008Curitiba")));
    EXPECT_EQ(payload.right(4).toUShort(nullptr, 16), pix::crc16Ccitt(payload.chopped(4).toLatin1()));
    EXPECT_TRUE(fluxo->cobrancaVisivel());
    EXPECT_FALSE(fluxo->pagarVisivel());
}

TEST_F(PixFlowTest, ExpiredByTheProviderStopsPolling)
{
    psp->expirarNaConsulta = 3;
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return fluxo->status() == StatusCobranca::RemovidaPeloPsp && parado(*fluxo); }));
    EXPECT_EQ(fluxo->textoStatus(), QStringLiteral("CANCELADO PELO PSP"));
    EXPECT_EQ(fluxo->corStatus(), QColor(0xEA, 0x00, 0x06));
    EXPECT_EQ(fluxo->consultas(), 2);
    QTest::qWait(100);
    EXPECT_EQ(fluxo->consultas(), 2);
    EXPECT_FALSE(fluxo->encerrado());
    EXPECT_FALSE(fluxo->cobrancaVisivel());
    EXPECT_FALSE(ultima.has_value());  // removed: nothing to look up next time
    EXPECT_TRUE(fluxo->fecharJanela());
    EXPECT_FALSE(fluxo->pago());
}

TEST_F(PixFlowTest, ARefusedCreationShowsTheProblemAndLeavesPagarUsable)
{
    psp->recusarCriacao = true;
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return parado(*fluxo); }));
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("Erro ao criar cobrança: \r\n\r\n{")));
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QStringLiteral("A chave informada não existe.")));
    // The first tick finds no charge and does not poll again.
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Nenhuma cobrança a ser consultada"));
    EXPECT_TRUE(fluxo->erro());
    EXPECT_TRUE(fluxo->pagarVisivel());
    EXPECT_TRUE(fluxo->pagarHabilitado());
    EXPECT_EQ(fluxo->textoStatus(), QStringLiteral("AGUARDANDO PAGAMENTO"));
    EXPECT_FALSE(fluxo->corStatus().isValid());

    psp->recusarCriacao = false;
    fluxo->pagar();
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    EXPECT_FALSE(fluxo->erro());
    EXPECT_TRUE(fluxo->cobrancaVisivel());
    EXPECT_EQ(psp->cobrancas().size(), 1u);
    EXPECT_EQ(fluxo->textoStatus(), QStringLiteral("AGUARDANDO PAGAMENTO"));
    EXPECT_EQ(fluxo->corStatus(), QColor(0xE3, 0xDA, 0x1A));
}

TEST_F(PixFlowTest, AcertoSpeaksAsDavAndDoesNotOfferIndexEight)
{
    {
        psp->recusarCriacao = true;
        auto recusa = novoFluxo(ProgramaPix::Acerto);
        recusa->abrir(config, QStringLiteral("150,00"));
        ASSERT_TRUE(esperar([&] { return parado(*recusa); }));
        EXPECT_TRUE(dialogs->shown().at(0).text.startsWith(QStringLiteral("Erro ao criar cobrança: \r\n\r\n{")));
    }

    // Provider down: the cashier is told, and the form closes unpaid.
    usePsp({});
    config.TIMEOUT = 500;
    ini::IniFile(paths::pixIni())
        .writeString(QStringLiteral("PSP1"), QStringLiteral("URL_TOKEN_0"),
                     QStringLiteral("https://127.0.0.1:%1/oauth/token").arg(deadPort()));
    const qsizetype antes = dialogs->shown().size();
    auto fluxo = novoFluxo(ProgramaPix::Acerto);
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_FALSE(fluxo->pago());
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(dialogs->shownTexts().value(antes).startsWith(QStringLiteral("Erro ao consumir API: \r\n\r\n")));

    // An index Acerto does not offer: the configuration warning, and no charge.
    config.PIX_PSP = 8;
    auto invalido = novoFluxo(ProgramaPix::Acerto);
    invalido->abrir(config, QStringLiteral("150,00"));
    EXPECT_TRUE(invalido->encerrado());
    EXPECT_EQ(dialogs->shownTexts().mid(antes + 1),
              (QStringList{QStringLiteral("Aviso: PSP configurado é inválido\r - Verifique configurações no "
                                          "paramentro aba PIX!"),
                           QStringLiteral("Erro ao consumir API: \r\n\r\nPSP configurado é inválido")}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PixFlowTest, ProviderDownClosesNotPaid)
{
    config.TIMEOUT = 500;
    ini::IniFile(paths::pixIni())
        .writeString(QStringLiteral("PSP1"), QStringLiteral("URL_TOKEN_0"),
                     QStringLiteral("https://127.0.0.1:%1/oauth/token").arg(deadPort()));
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_FALSE(fluxo->pago());
    EXPECT_EQ(fechamentos, 1);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("Erro ao consumir API: \r\n\r\n")));
    EXPECT_FALSE(fluxo->consultaAgendada());
}

TEST_F(PixFlowTest, ASlowProviderNeitherFreezesNorOverlapsAndTimesOutIntoTheErrorPath)
{
    psp->atrasoMs = 150;
    auto fluxo = novoFluxo();
    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(10);
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return fluxo->consultas() >= 3; }));
    // Five slow calls took at least 750 ms, while the event loop kept ticking.
    EXPECT_GT(ticks, 30);
    EXPECT_EQ(psp->maxSimultaneas(), 1);

    fluxo.reset();

    // An answer slower than the time-out: the query fails into the general
    // error path and the charge stays unpaid.
    config.TIMEOUT = 600;
    psp->atrasoMs = 0;
    auto lento = novoFluxo();
    lento->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*lento); }));
    psp->atrasoMs = 1500;
    ASSERT_TRUE(esperar([&] { return !erros.isEmpty(); }));
    EXPECT_FALSE(lento->pago());
    EXPECT_FALSE(lento->encerrado());
    psp->atrasoMs = 0;
}

TEST_F(PixFlowTest, ReconfirmingAfterACloseShowsTheSameChargeAgain)
{
    auto primeiro = novoFluxo();
    primeiro->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*primeiro); }));
    const QString txid = primeiro->txid();
    // The close box asks once more before the form goes.
    EXPECT_FALSE(primeiro->fecharJanela());
    ASSERT_TRUE(esperar([&] { return primeiro->encerrado(); }));
    EXPECT_FALSE(primeiro->pago());
    ASSERT_TRUE(ultima.has_value());
    EXPECT_EQ(ultima->txid, txid);
    EXPECT_EQ(ultima->valor, k150);

    auto segundo = novoFluxo();
    segundo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*segundo); }));
    EXPECT_EQ(segundo->txid(), txid);
    EXPECT_EQ(psp->cobrancas().size(), 1u);
    segundo.reset();

    // Another value: the old charge goes before the new one comes.
    auto terceiro = novoFluxo();
    terceiro->abrir(config, QStringLiteral("120,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*terceiro); }));
    EXPECT_NE(terceiro->txid(), txid);
    const auto cobs = psp->cobrancas();
    EXPECT_EQ(cobs.size(), 2u);
    EXPECT_EQ(cobs.at(txid).status, QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR"));
    EXPECT_EQ(psp->ativas(), 1);
    EXPECT_EQ(ultima->txid, terceiro->txid());
}

TEST_F(PixFlowTest, ACreationWhoseAnswerWasLostIsFoundByItsTxid)
{
    config.TIMEOUT = 400;
    psp->perderCriacaoMs = 1200;
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    psp->perderCriacaoMs = 0;
    EXPECT_EQ(psp->cobrancas().size(), 1u);
    EXPECT_EQ(psp->cobrancas().begin()->first, fluxo->txid());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PixFlowTest, ALostCreationIsLookedUpAtTheNextOpeningUnderTheSameTxid)
{
    // The creation and the look-up after it both go unanswered.
    config.TIMEOUT = 300;
    psp->atrasoMs = 1000;
    auto primeiro = novoFluxo();
    primeiro->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return primeiro->encerrado(); }));
    ASSERT_TRUE(ultima.has_value());
    const QString txid = ultima->txid;
    primeiro.reset();
    psp->atrasoMs = 0;

    auto segundo = novoFluxo();
    segundo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*segundo); }));
    EXPECT_EQ(segundo->txid(), txid);
    EXPECT_EQ(psp->cobrancas().size(), 1u);
}

TEST_F(PixFlowTest, ARememberedPaidChargeEndsTheFlowOnceWithoutANewCharge)
{
    psp->criar(QStringLiteral("JaPaga0123456789012345678901"), QStringLiteral("150.00"), QStringLiteral("CONCLUIDA"));
    ultima = shared::CobrancaPendente{QStringLiteral("JaPaga0123456789012345678901"), k150, QStringLiteral("DAV 0/12")};
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"), QStringLiteral("DAV 0/12"));
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_TRUE(fluxo->pago());
    EXPECT_EQ(psp->cobrancas().size(), 1u);
    EXPECT_FALSE(ultima.has_value());
    // Whatever the cashier does now, it ended once.
    fluxo->confirmar();
    fluxo->cancelarCobranca();
    EXPECT_TRUE(fluxo->fecharJanela());
    QTest::qWait(50);
    EXPECT_EQ(fechamentos, 1);
}

// A charge remembered and paid after its form closed pays only what it was
// made for: another amount, or another sale or customer, is charged anew.
TEST_F(PixFlowTest, ARememberedPaidChargeStandsOnlyForTheSameSaleAndAmount)
{
    struct Case {
        const char *valor;
        const char *venda;
    };
    for (const Case &c : {Case{"200,00", "DAV 0/12"}, Case{"150,00", "DAV 0/13"}}) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.venda);
        usePsp({});
        psp->criar(QStringLiteral("JaPaga0123456789012345678901"), QStringLiteral("150.00"), QStringLiteral("CONCLUIDA"));
        ultima = shared::CobrancaPendente{QStringLiteral("JaPaga0123456789012345678901"), k150, QStringLiteral("DAV 0/12")};
        auto fluxo = novoFluxo();
        fluxo->abrir(config, QString::fromLatin1(c.valor), QString::fromLatin1(c.venda));
        ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
        EXPECT_FALSE(fluxo->pago());
        EXPECT_NE(fluxo->txid(), QStringLiteral("JaPaga0123456789012345678901"));
        EXPECT_EQ(psp->cobrancas().size(), 2u);
        ASSERT_TRUE(ultima.has_value());
        EXPECT_EQ(ultima->txid, fluxo->txid());
        EXPECT_EQ(ultima->venda, QString::fromLatin1(c.venda));
    }
}

TEST_F(PixFlowTest, TheCloseBoxFindsAChargePaidMeanwhile)
{
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    psp->pagarNaConsulta = 1;
    EXPECT_FALSE(fluxo->fecharJanela());
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_EQ(fechamentos, 1);
    EXPECT_TRUE(fluxo->pago());
    EXPECT_FALSE(ultima.has_value());
}

TEST_F(PixFlowTest, CancellingAsksFirstAndRemovesTheCharge)
{
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));

    dialogs->answer(Button::Cancel);
    fluxo->cancelarCobranca();
    ASSERT_TRUE(esperar([&] { return dialogs->shown().size() == 1 && fluxo->consultaAgendada(); }));
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Deseja realmente Cancelar a Cobrança?"));
    EXPECT_EQ(dialogs->shown()[0].buttons, Button::Ok | Button::Cancel);

    dialogs->answer(Button::Ok);
    fluxo->cancelarCobranca();
    ASSERT_TRUE(esperar([&] { return fluxo->encerrado(); }));
    EXPECT_FALSE(fluxo->pago());
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Cobrança cancelada com sucesso"));
    EXPECT_EQ(fluxo->textoStatus(), QStringLiteral("PAGAMENTO CANCELADO"));
    EXPECT_EQ(psp->cobrancas().at(fluxo->txid()).status, QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR"));
    EXPECT_FALSE(ultima.has_value());
    EXPECT_EQ(fechamentos, 1);
}

TEST_F(PixFlowTest, APaidChargeCannotBeCancelled)
{
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    psp->pagarNaConsulta = 1;
    fluxo->cancelarCobranca();
    ASSERT_TRUE(esperar([&] { return !dialogs->shown().empty() && fluxo->telaHabilitada(); }));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Cobrança já foi PAGA. Impossível cancelar")});
    EXPECT_FALSE(fluxo->consultaAgendada());
    EXPECT_FALSE(fluxo->encerrado());
    EXPECT_TRUE(fluxo->fecharJanela());
    EXPECT_TRUE(fluxo->pago());
}

TEST_F(PixFlowTest, ARefusedRemovalRestartsTheFlowWithTheSameCharge)
{
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    const QString txid = fluxo->txid();
    psp->recusarRemocao = true;
    fluxo->cancelarCobranca();
    ASSERT_TRUE(esperar([&] { return dialogs->shown().size() == 2 && fluxo->telaHabilitada(); }));
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Falha ao Cancelar. Reiniciando Fluxo de Pagamento"));
    EXPECT_TRUE(fluxo->txid().isEmpty());
    EXPECT_TRUE(fluxo->pagarHabilitado());

    fluxo->pagar();
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    EXPECT_EQ(fluxo->txid(), txid);
    EXPECT_EQ(psp->cobrancas().size(), 1u);
}

TEST_F(PixFlowTest, ConfirmingByHandEndsPaid)
{
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    fluxo->confirmar();
    EXPECT_TRUE(fluxo->pago());
    EXPECT_EQ(fechamentos, 1);
    EXPECT_FALSE(fluxo->consultaAgendada());
}

TEST_F(PixFlowTest, AValueOfZeroOrLessIsRefusedBeforeAnyRequest)
{
    for (const char *valor : {"0,00", "-25,00"}) {
        auto fluxo = novoFluxo();
        fluxo->abrir(config, QString::fromLatin1(valor));
        EXPECT_TRUE(fluxo->encerrado()) << valor;
        EXPECT_FALSE(fluxo->pago()) << valor;
    }
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("O valor do PIX precisa ser maior que zero: 0,00"),
                                                  QStringLiteral("O valor do PIX precisa ser maior que zero: -25,00")}));
    EXPECT_EQ(psp->chamadas(), 0);
    EXPECT_EQ(psp->tokens(), 0);
}

TEST_F(PixFlowTest, AnInvalidIndexWarnsAndSendsNothing)
{
    config.PIX_PSP = 9;
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("150,00"));
    EXPECT_TRUE(fluxo->encerrado());
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Aviso: PSP configurado é inválido\r - Verifique configurações no "
                                          "paramentro aba PIX!"),
                           QStringLiteral("Erro ao consumir API: \r\n\r\nPSP configurado é inválido")}));
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(psp->tokens(), 0);
    EXPECT_EQ(psp->chamadas(), 0);
}

TEST_F(PixFlowTest, AProviderAddressInTheClearIsRefusedBeforeAnyRequest)
{
    for (const char *key : {"URL_API_0", "URL_TOKEN_0"}) {
        usePsp({});
        QString url = QString::fromLatin1(key) == QLatin1String("URL_API_0") ? psp->urlApi() : psp->urlToken();
        url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
        ini::IniFile(paths::pixIni()).writeString(QStringLiteral("PSP1"), QString::fromLatin1(key), url);
        const qsizetype before = dialogs->shownTexts().size();
        auto fluxo = novoFluxo();
        fluxo->abrir(config, QStringLiteral("150,00"));
        EXPECT_TRUE(fluxo->encerrado()) << key;
        const QString aviso = dialogs->shownTexts().value(before);
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("Aviso: Endereço do PSP recusado, somente https é aceito: ") + url))
            << aviso.toStdString();
        EXPECT_EQ(psp->tokens(), 0) << key;
        EXPECT_EQ(psp->chamadas(), 0) << key;
    }
}

TEST_F(PixFlowTest, AReceiverWithoutNameOrCityIsAConfigurationErrorBeforeCharging)
{
    for (QString *campo : {&config.RECEBEDOR_NOME, &config.RECEBEDOR_CIDADE}) {
        const QString antes = *campo;
        campo->clear();
        const qsizetype before = dialogs->shownTexts().size();
        auto fluxo = novoFluxo();
        fluxo->abrir(config, QStringLiteral("150,00"));
        EXPECT_TRUE(fluxo->encerrado());
        EXPECT_EQ(dialogs->shownTexts().value(before),
                  QStringLiteral("Aviso: Nome e cidade do recebedor são obrigatórios na configuração do PIX\r - "
                                 "Verifique configurações no paramentro aba PIX!"));
        *campo = antes;
    }
    EXPECT_EQ(psp->chamadas(), 0);
}

// A token the provider revoked before its time, kept in the cache, is
// replaced once and the charge goes on.
TEST_F(PixFlowTest, ARevokedCachedTokenIsReplacedOnceAndTheChargeMade)
{
    config.AUTENTICACAO_MANUAL = 1;
    auto primeiro = novoFluxo();
    primeiro->abrir(config, QStringLiteral("10,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*primeiro); }));
    ASSERT_EQ(ini::readSecret(QStringLiteral("Autenticar"), QStringLiteral("Token")), QStringLiteral("token-1"));
    primeiro.reset();

    psp->revogarTokens();
    ultima.reset();
    auto fluxo = novoFluxo();
    fluxo->abrir(config, QStringLiteral("20,00"));
    ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); }));
    EXPECT_EQ(psp->tokens(), 2) << "one new token";
    EXPECT_EQ(psp->cobrancas().size(), 2u);
    EXPECT_EQ(ini::readSecret(QStringLiteral("Autenticar"), QStringLiteral("Token")), QStringLiteral("token-2"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('|')).toStdString();
}

TEST_F(PixFlowTest, TheTokenCacheServesTwoChargesOnlyWhenAsked)
{
    auto duasCobrancas = [this](int manual) {
        config.AUTENTICACAO_MANUAL = manual;
        for (const char *valor : {"10,00", "20,00"}) {
            ultima.reset();
            auto fluxo = novoFluxo();
            fluxo->abrir(config, QString::fromLatin1(valor));
            ASSERT_TRUE(esperar([&] { return aguardandoPagamento(*fluxo); })) << valor;
        }
    };
    const QByteArray before = root.readFile(QStringLiteral("etc/secrets.ini"));
    duasCobrancas(0);
    EXPECT_EQ(psp->tokens(), 2);
    EXPECT_EQ(root.readFile(QStringLiteral("etc/secrets.ini")), before);

    duasCobrancas(1);
    EXPECT_EQ(psp->tokens(), 3);
    EXPECT_EQ(ini::readSecret(QStringLiteral("Autenticar"), QStringLiteral("Token")), QStringLiteral("token-3"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(paths::secretsIni()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
