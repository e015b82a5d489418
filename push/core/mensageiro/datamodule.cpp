#include "push/core/mensageiro/datamodule.h"

#include "platform/paths/paths.h"

namespace mensageiro {

TDM::TDM(ConnectionFailureSayer sayFailure) : push::TDM(nullptr), sayFailure_(std::move(sayFailure)) {}

void TDM::DataModuleCreate()
{
    if (shared::existeMultiEmp()) return;
    ConectarGOLM(LeIni(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados")));
}

bool TDM::ConectarGOLM(const QString &Caminho)
{
    caminho_ = Caminho;
    if (push::TDM::ConectarGOLM(Caminho).isEmpty()) return true;
    if (sayFailure_) sayFailure_();
    return false;
}

void TDM::reabrir()
{
    if (!caminho_) {
        Desconectar();
        return;
    }
    ConectarGOLM(*caminho_);
}

std::vector<shared::Empresa> TDM::QMultEmpresa() const
{
    return shared::MultiEmpDb(paths::multiempDb()).empresas();
}

}  // namespace mensageiro
