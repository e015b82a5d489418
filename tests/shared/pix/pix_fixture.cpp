#include "tests/shared/pix/pix_fixture.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/ini/secrets.h"

#include <QTest>

PixFlowTest::PixFlowTest()
{
    ini::writeSecret(QStringLiteral("PIX"), QStringLiteral("BANCO_CLIENTSECRET"), QStringLiteral("segredo-da-loja"));
    config.RECEBEDOR_NOME = QStringLiteral("Loja Teste");
    config.RECEBEDOR_CIDADE = QStringLiteral("Curitiba");
    config.TIMEOUT = 3000;
    config.BANCO_CHAVEPIX = QStringLiteral("chave@loja.com.br");
    config.BANCO_CLIENTID = QStringLiteral("id-da-loja");
    config.COBRANCA_EXPIRAR = 600;
    usePsp({});
}

void PixFlowTest::usePsp(const FakePsp::Options &options, int indice)
{
    psp = std::make_unique<FakePsp>(options);
    ini::IniFile settings(paths::pixIni());
    const QString section = QStringLiteral("PSP%1").arg(indice);
    settings.writeString(section, QStringLiteral("URL_API_0"), psp->urlApi());
    settings.writeString(section, QStringLiteral("URL_TOKEN_0"), psp->urlToken());
    settings.writeString(QStringLiteral("PIX"), QStringLiteral("ARQUIVO_CA"), certificateFile());
    config.PIX_PSP = indice;
}

std::unique_ptr<shared::FluxoPagamentoPix> PixFlowTest::novoFluxo(shared::ProgramaPix programa)
{
    auto fluxo = std::make_unique<shared::FluxoPagamentoPix>(programa, ultima,
                                                             [this](const QString &texto) { erros << texto; });
    fluxo->setTempos(20, 10);
    QObject::connect(fluxo.get(), &shared::FluxoPagamentoPix::fechar, [this] { ++fechamentos; });
    return fluxo;
}

bool PixFlowTest::esperar(const std::function<bool()> &condition, int ms) { return QTest::qWaitFor(condition, ms); }

bool PixFlowTest::parado(const shared::FluxoPagamentoPix &fluxo)
{
    return fluxo.encerrado() || (fluxo.telaHabilitada() && !fluxo.consultaAgendada());
}
