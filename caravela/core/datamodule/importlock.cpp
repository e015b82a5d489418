#include "caravela/core/datamodule/importlock.h"

#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "shared/core/db/counters.h"

#include <stdexcept>

namespace caravela {

void lockImports(fb::Transaction &tx)
{
    // The row the stamp's readers take: the one with the lowest NREG.
    const QString sql = QStringLiteral("SELECT FIRST 1 NREG FROM TAB_AUXILIAR WHERE TITULO = ? ORDER BY NREG WITH LOCK");
    if (fb::queryValue(tx, sql, {kStampPedidos})) return;
    shared::fetchAuxValue(tx.database(), kStampPedidos, kDescricaoStampPedidos, {});
    if (!fb::queryValue(tx, sql, {kStampPedidos}))
        throw std::runtime_error("a linha FV_DTSIC_PEDIDO de TAB_AUXILIAR não pôde ser criada");
}

}  // namespace caravela
