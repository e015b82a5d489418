#include "push/core/mensageiro/servicecommands.h"

#include "platform/service/servicecontrol.h"
#include "push/core/datamodule/datamodule.h"

#include <exception>

namespace mensageiro {

namespace {

const QString kSection = QStringLiteral("ServicoGOLM");
const QString kStop = QStringLiteral("Stop");

proc::LaunchResult startSentinela(const QString &opcao)
{
    return proc::current().start(QStringLiteral("Sentinela"), {opcao});
}

}  // namespace

bool VerificarService(service::ServiceControl &control)
{
    return control.isInstalled().yes;
}

proc::LaunchResult InstalarServico(const push::TDM &dm)
{
    dm.GravarINI_Local(kSection, kStop, QStringLiteral("NAO"));
    return startSentinela(QStringLiteral("/install"));
}

proc::LaunchResult DesinstalarServico()
{
    return startSentinela(QStringLiteral("/uninstall"));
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
