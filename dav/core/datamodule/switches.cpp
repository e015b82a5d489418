// The suite's feature switches, table CONFTELA.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "platform/dialogs/dialogs.h"
#include "shared/core/db/conftela.h"

namespace dav {

QString TDM_NEW::VerParamConfTela(const QString &Parametro)
{
    const QString sigla = Parametro.trimmed();
    if (sigla.isEmpty()) return {};
    vPosicao = QStringLiteral("Pos432");
    try {
        return shared::confTelaStatus(IBDatabaseGolm_, sigla);
    } catch (const std::exception &e) {
        LogError(vSQL, errorMessage(e));
        dialogs::messageBox(QStringLiteral("Erro ao buscar parâmetro do ConfTela!"), kAviso,
                            dialogs::Icon::Error);
        return {};
    }
}

bool TDM_NEW::switchOn(const QString &sigla)
{
    return VerParamConfTela(sigla) == kSim;
}

QString TDM_NEW::Verificar_ConfTela(const QString &Sigla)
{
    return shared::confTelaStatus(IBDatabaseGolm_, Sigla) == kSim ? kSim : QStringLiteral("NAO");
}

}  // namespace dav
