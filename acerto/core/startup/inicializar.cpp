#include "acerto/core/startup/inicializar.h"

#include "acerto/core/datamodule/datamodule.h"
#include "shared/core/utils.h"

namespace acerto {

namespace {

const QString kSim = QStringLiteral("SIM");

}  // namespace

Inicializacao lerInicializacao(TDM &dm, const QDate &hoje)
{
    Inicializacao result;
    result.dataPrimeiro = dm.VerParamConfTela(QStringLiteral("ACERTO_HB_DATA")) == kSim;
    const auto empresa = dm.empresa(QStringLiteral("QTDEDIASBLOQUEIO, TXDIARIA, TXREAJUSTARNOTAVENC, NOMEFANTASIA, "
                                                   "USAR_CONTROLE_ABERTURA, DATAATUALIZA"));
    if (empresa) {
        const fb::Row &row = *empresa;
        result.diasBloqueio = row["QTDEDIASBLOQUEIO"].asString();
        result.taxaDiaria = Taxa::fromCurrency(row["TXDIARIA"].asCurrency());
        result.taxaMensal = Taxa::fromCurrency(row["TXREAJUSTARNOTAVENC"].asCurrency());
        result.nomeFantasia = row["NOMEFANTASIA"].asString();
        result.avisoData =
            shared::avisoDataSistema(row["USAR_CONTROLE_ABERTURA"].asString(), row["DATAATUALIZA"].asDate(), hoje);
    }
    result.gerarCarne = dm.VerParamConfTela(QStringLiteral("T_CARNE")) == kSim;
    return result;
}

Ordem ordemInicial(TDM &dm)
{
    return dm.VerParamConfTela(QStringLiteral("AC_ORDEM")) == kSim ? Ordem::DataLanc : Ordem::DataVenc;
}

QString tituloComTaxas(const Taxa &mensal, const Taxa &diaria)
{
    return QStringLiteral("GOLM Acerto - Taxa M: ") + mensal.toString() + QStringLiteral(" - D: ") + diaria.toString();
}

QString diasParaBloquear(const QString &dias)
{
    return QStringLiteral("Dias para bloquear: ") + dias;
}

}  // namespace acerto
