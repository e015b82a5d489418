#include "shared/core/db/conftela.h"

#include "platform/fb/query.h"
#include "shared/core/db/trace.h"
#include "shared/core/db/transaction.h"

namespace shared {

QString confTelaStatus(fb::Database &db, const QString &sigla)
{
    return inTransaction(db, fb::TxOptions::readOnlyCommitted(),
                         [&](fb::Transaction &tx) { return confTelaStatus(tx, sigla); });
}

QString confTelaStatus(fb::Transaction &tx, const QString &sigla)
{
    const auto status =
        fb::queryValue(tx, recorded(QStringLiteral("SELECT STATUS FROM CONFTELA WHERE SIGLA = ?")), {sigla});
    return status ? status->asString() : QString();
}

}  // namespace shared
