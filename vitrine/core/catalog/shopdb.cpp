#include "vitrine/core/catalog/shopdb.h"

#include "vitrine/core/datamodule/web.h"

#include <QSqlError>

namespace vitrine {

namespace {

MySqlError failure(const QSqlError &error) { return MySqlError(mensagemMySql(error)); }

}  // namespace

QSqlQuery &ShopDb::run(const QString &sql, const QVariantList &params)
{
    auto &slot = prepared_[sql];
    if (!slot) {
        auto query = std::make_unique<QSqlQuery>(db_);
        query->setForwardOnly(true);
        if (!query->prepare(sql)) throw failure(query->lastError());
        slot = std::move(query);
    }
    QSqlQuery &query = *slot;
    for (qsizetype i = 0; i < params.size(); ++i) query.bindValue(static_cast<int>(i), params[i]);
    if (!query.exec()) throw failure(query.lastError());
    return query;
}

QVariant ShopDb::value(const QString &sql, const QVariantList &params)
{
    QSqlQuery &query = run(sql, params);
    return query.next() ? query.value(0) : QVariant();
}

void ShopDb::begin()
{
    if (!db_.transaction()) throw failure(db_.lastError());
}

void ShopDb::commit()
{
    if (!db_.commit()) {
        const MySqlError error = failure(db_.lastError());
        db_.rollback();
        throw error;
    }
}

}  // namespace vitrine
