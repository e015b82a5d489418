#include "vitrine/core/online/onlinedb.h"

#include "vitrine/core/datamodule/web.h"

#include <QSqlError>

namespace vitrine {

namespace {

MySqlError falha(const QSqlError &error) { return MySqlError(mensagemMySql(error)); }

}  // namespace

QSqlQuery OnlineDb::run(const QString &sql, const QVariantList &params)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql)) throw falha(query.lastError());
    for (const QVariant &param : params) query.addBindValue(param);
    if (!query.exec()) throw falha(query.lastError());
    return query;
}

QVariant OnlineDb::value(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = run(sql, params);
    return query.next() ? query.value(0) : QVariant();
}

void OnlineDb::begin()
{
    if (!db_.transaction()) throw falha(db_.lastError());
}

void OnlineDb::commit()
{
    if (!db_.commit()) throw falha(db_.lastError());
}

void OnlineDb::rollback() { db_.rollback(); }

QString mensagemMySql(const QSqlError &error)
{
    const QString server = error.databaseText().trimmed();
    return server.isEmpty() ? error.text().trimmed() : server;
}

text::Currency decimalDe(const QVariant &valor)
{
    if (valor.isNull()) return {};
    const std::optional<text::Currency> numero = text::Currency::parse(valor.toString().trimmed().toStdString());
    if (!numero) throw ValorInvalido(valor.toString());
    return *numero;
}

QVariant decimalParaMySql(text::Currency valor) { return QString::fromStdString(valor.toPlainString()); }

}  // namespace vitrine
