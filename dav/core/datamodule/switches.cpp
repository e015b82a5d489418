// The suite's feature switches, table CONFTELA.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"

namespace dav {

namespace {

QString storedStatus(fb::Database &db, const QString &sigla)
{
    fb::Transaction tx(db, txOptions(TxKind::General));
    const auto status =
        fb::queryValue(tx, traced(QStringLiteral("SELECT STATUS FROM CONFTELA WHERE SIGLA = ?")), {sigla});
    tx.commit();
    return status ? status->asString() : QString();
}

}  // namespace

QString TDM_NEW::VerParamConfTela(const QString &Parametro)
{
    const QString sigla = Parametro.trimmed();
    if (sigla.isEmpty()) return {};
    vPosicao = QStringLiteral("Pos432");
    try {
        return storedStatus(IBDatabaseGolm_, sigla);
    } catch (const std::exception &e) {
        LogError(vSQL, errorMessage(e));
        dialogs::messageBox(QStringLiteral("Erro ao buscar parâmetro do ConfTela!"), QStringLiteral("::: Aviso :::"),
                            dialogs::Icon::Error);
        return {};
    }
}

QString TDM_NEW::Verificar_ConfTela(const QString &Sigla)
{
    return storedStatus(IBDatabaseGolm_, Sigla) == QLatin1String("SIM") ? QStringLiteral("SIM")
                                                                          : QStringLiteral("NAO");
}

}  // namespace dav
