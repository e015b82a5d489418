#include "push/core/datasets/sentineladatasets.h"

#include "push/core/datamodule/datamodule.h"
#include "push/core/datasets/company.h"
#include "push/core/datasets/finance.h"
#include "push/core/datasets/sales.h"
#include "push/core/program/service.h"
#include "shared/core/utils.h"

#include <QCoreApplication>

namespace push {

SentinelaDatasets::SentinelaDatasets(TDM &dm)
    : dm_(dm), versao_(shared::VersaoArquivo(QCoreApplication::applicationFilePath()))
{}

DatasetEnv SentinelaDatasets::env()
{
    return {
        .dm = dm_,
        .postar = [this](const Endpoint &endpoint, const Envelope &envelope) { return dm_.Postar(endpoint, envelope); },
        .log = [this](const QString &message) { dm_.doSaveLog(message); },
        .parar = [] { return vParar.load(); },
    };
}

DatasetResult SentinelaDatasets::run(Dataset dataset, TurnContext &turn)
{
    const DatasetEnv env = this->env();
    switch (dataset) {
    case Dataset::Empresa: return Empresa(env, turn, {.versao = versao_});
    case Dataset::Usuario: return Usuario(env, turn);
    case Dataset::Notificacao: return Notificacao(env, turn);
    case Dataset::Auditoria: return Auditoria(env, turn);
    case Dataset::Fat_FormaPGTO: return Fat_FormaPGTO(env, turn);
    case Dataset::Fat_Subgrupo: return Fat_Subgrupo(env, turn);
    case Dataset::Fat_Grupo: return Fat_Grupo(env, turn);
    case Dataset::Fat_Dia: return Fat_Dia(env, turn);
    case Dataset::Fat_Semana: return Fat_Semana(env, turn);
    case Dataset::Fat_Mes: return Fat_Mes(env, turn);
    case Dataset::Fat_Vendedor: return Fat_Vendedor(env, turn);
    case Dataset::Fat_Vendedor_dia: return Fat_Vendedor_dia(env, turn);
    case Dataset::Fat_20Produtos: return Fat_20Produtos(env, turn);
    case Dataset::Fat_Horas: return Fat_Horas(env, turn);
    case Dataset::Fat_Horas_dia: return Fat_Horas_dia(env, turn);
    case Dataset::ContasPagar: return ContasPagar(env, turn);
    case Dataset::ContasReceber: return ContasReceber(env, turn);
    case Dataset::MovContabil: return MovContabil(env, turn, {});
    case Dataset::MovContabil_AnoAnterior: return MovContabil_AnoAnterior(env, turn);
    }
    return {};
}

}  // namespace push
