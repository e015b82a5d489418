#include "caravela/core/export/sql.h"

#include "caravela/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "shared/core/db/transaction.h"

namespace caravela {

std::vector<fb::Row> lerLinhas(TDM &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    return shared::inTransaction(dm.IBDatabaseGolm(), fb::TxOptions::readOnlyCommitted(),
                                 [&](fb::Transaction &tx) { return fb::queryAll(tx, sql, params); });
}

QString lerValor(TDM &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    const auto found = shared::inTransaction(dm.IBDatabaseGolm(), fb::TxOptions::readOnlyCommitted(),
                                             [&](fb::Transaction &tx) { return fb::queryValue(tx, sql, params); });
    return found ? found->asString() : QString();
}

void gravar(TDM &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    fb::retryOnConflict(dm.IBDatabaseGolm(), fb::TxOptions::readCommitted(),
                        [&](fb::Transaction &tx) { fb::execute(tx, sql, params); });
}

}  // namespace caravela
