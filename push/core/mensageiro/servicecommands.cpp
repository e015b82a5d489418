#include "push/core/mensageiro/servicecommands.h"

#include "push/core/datamodule/datamodule.h"

#include <chrono>
#include <exception>
#include <stdexcept>

namespace mensageiro {

namespace {

const QString kSection = QStringLiteral("ServicoGOLM");
const QString kStop = QStringLiteral("Stop");

const QString kSentinela = QStringLiteral("Sentinela");

// Past its own time-outs for the two system commands an install runs.
constexpr std::chrono::milliseconds kInstalacaoMs = std::chrono::minutes(5);

}  // namespace

bool VerificarService(service::ServiceControl &control)
{
    return control.isInstalled().yes;
}

QString falhaDoSentinela(const proc::LaunchResult &launch)
{
    if (launch.status == proc::LaunchStatus::NotConfigured)
        return QStringLiteral("Programa não configurado (programs.ini [Programas] ") + kSentinela + u')';
    return launch.failureText();
}

service::Outcome InstalarServico(const push::TDM &dm)
{
    dm.GravarINI_Local(kSection, kStop, QStringLiteral("NAO"));
    const proc::RunOutput ran = proc::current().runCollecting(kSentinela, {QStringLiteral("/install")},
                                                              static_cast<int>(kInstalacaoMs.count()));
    if (ran.launch.status != proc::LaunchStatus::Started)
        throw std::runtime_error(falhaDoSentinela(ran.launch).toStdString());
    service::Outcome outcome{ran.exitCode, ran.output};
    if (ran.exitCode != 0) {
        if (!outcome.output.isEmpty() && !outcome.output.endsWith(u'\n')) outcome.output += u'\n';
        outcome.output += QStringLiteral("Falha na instalação do serviço (código de saída %1).").arg(ran.exitCode);
    }
    return outcome;
}

proc::LaunchResult DesinstalarServico()
{
    return proc::current().start(kSentinela, {QStringLiteral("/uninstall")});
}

void marcarParada(const push::TDM &dm)
{
    try {
        dm.GravarINI_Local(kSection, kStop, QStringLiteral("SIM"));
    } catch (const std::exception &) {
        // The stop goes on: nothing in the system decides on the key.
    }
}

}  // namespace mensageiro
