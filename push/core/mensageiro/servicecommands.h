#pragma once
// The panel's service buttons: Sentinela is installed and removed by its own
// switches, started and stopped through the system's service control. The
// panel's own servicogolm.ini [ServicoGOLM] Stop records the last of
// "Instalar" ("NAO") and "Stop" ("SIM"); nothing decides on it.

#include "platform/process/launcher.h"
#include "platform/service/servicecontrol.h"

namespace push {
class TDM;
}

namespace mensageiro {

// Whether the service is installed.
bool VerificarService(service::ServiceControl &control);

// Why sentinela (programs.ini key "Sentinela") did not start, as the panel
// says it: "Programa não configurado (programs.ini [Programas] Sentinela)"
// for an installation without the key, else the launcher's failure text
// ("Programa não encontrado: ..."); empty when it started.
QString falhaDoSentinela(const proc::LaunchResult &launch);

// "Instalar serviço": Stop "NAO" written first, whatever the install then
// does; then sentinela "/install" run to its end. Its exit code and what it
// wrote, followed, when it failed, by the line "Falha na instalação do
// serviço (código de saída N).". Throws ini::IniError when Stop cannot be
// written and std::runtime_error with falhaDoSentinela when sentinela is
// not named, not there or does not start.
service::Outcome InstalarServico(const push::TDM &dm);
// "Desinstalar serviço": sentinela "/uninstall", not waited for; its
// failure is falhaDoSentinela of the answer.
proc::LaunchResult DesinstalarServico();
// The first step of "Stop serviço": Stop "SIM"; a failure is ignored.
void marcarParada(const push::TDM &dm);

}  // namespace mensageiro
