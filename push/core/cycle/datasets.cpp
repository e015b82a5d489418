#include "push/core/cycle/datasets.h"

namespace push {

QString datasetName(Dataset dataset)
{
    switch (dataset) {
    case Dataset::Empresa: return QStringLiteral("Empresa");
    case Dataset::Usuario: return QStringLiteral("Usuario");
    case Dataset::Notificacao: return QStringLiteral("Notificacao");
    case Dataset::Auditoria: return QStringLiteral("Auditoria");
    case Dataset::Fat_FormaPGTO: return QStringLiteral("Fat_FormaPGTO");
    case Dataset::Fat_Subgrupo: return QStringLiteral("Fat_Subgrupo");
    case Dataset::Fat_Grupo: return QStringLiteral("Fat_Grupo");
    case Dataset::Fat_Dia: return QStringLiteral("Fat_Dia");
    case Dataset::Fat_Semana: return QStringLiteral("Fat_Semana");
    case Dataset::Fat_Mes: return QStringLiteral("Fat_Mes");
    case Dataset::Fat_Vendedor: return QStringLiteral("Fat_Vendedor");
    case Dataset::Fat_Vendedor_dia: return QStringLiteral("Fat_Vendedor_dia");
    case Dataset::Fat_20Produtos: return QStringLiteral("Fat_20Produtos");
    case Dataset::Fat_Horas: return QStringLiteral("Fat_Horas");
    case Dataset::Fat_Horas_dia: return QStringLiteral("Fat_Horas_dia");
    case Dataset::ContasPagar: return QStringLiteral("ContasPagar");
    case Dataset::ContasReceber: return QStringLiteral("ContasReceber");
    case Dataset::MovContabil: return QStringLiteral("MovContabil");
    case Dataset::MovContabil_AnoAnterior: return QStringLiteral("MovContabil_AnoAnterior");
    }
    return {};
}

}  // namespace push
