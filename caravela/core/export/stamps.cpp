#include "caravela/core/export/stamps.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/trace.h"
#include "platform/clock/clock.h"

namespace caravela {

std::optional<QString> lerCarimbo(TDM &dm, const Carimbo &carimbo)
{
    // Verif_TabAuxiliar leaves the result as it was when the read fails:
    // null, which no stored value is.
    QString valor;
    dm.Verif_TabAuxiliar(carimbo.titulo, carimbo.descricao, valor, QStringLiteral("BUSCAR"), QString());
    if (valor.isNull()) return std::nullopt;
    return valor;
}

void gravarCarimbo(TDM &dm, const Carimbo &carimbo, const QString &valor)
{
    QString nenhum;
    dm.Verif_TabAuxiliar(carimbo.titulo, carimbo.descricao, nenhum, QStringLiteral("ADICIONAR"), valor);
}

void carimboIlegivel(const Carimbo &carimbo, const QString &valor)
{
    traceExcept(QStringLiteral("data de sincronização inválida em %1: \"%2\"").arg(carimbo.titulo, valor));
}

QDateTime agoraAoSegundo()
{
    const QDateTime agora = wallclock::now();
    const QTime t = agora.time();
    return QDateTime(agora.date(), QTime(t.hour(), t.minute(), t.second()));
}

}  // namespace caravela
