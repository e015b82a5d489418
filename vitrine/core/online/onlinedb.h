#pragma once
// Statements on an online system's MySQL database (or a restaurant system's
// that takes the same catalogue): every value a bound parameter, decimals
// read as exact text, a failure thrown as MySqlError with the server's
// message.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "platform/text/currency.h"

class QSqlError;

namespace vitrine {

class OnlineDb {
public:
    explicit OnlineDb(QSqlDatabase db) : db_(std::move(db)) {}

    // Runs `sql` with `params` in order; the query, positioned before its first row.
    QSqlQuery run(const QString &sql, const QVariantList &params = {});
    // The first column of the first row; an invalid QVariant without one.
    QVariant value(const QString &sql, const QVariantList &params = {});

    void begin();
    void commit();
    void rollback();

private:
    QSqlDatabase db_;
};

// What a MySqlError of `error` says: the server's message, else the client library's.
QString mensagemMySql(const QSqlError &error);

// A decimal column read as text; zero for NULL. Throws ValorInvalido for a
// text that is no plain decimal.
text::Currency decimalDe(const QVariant &valor);
// An amount bound as its plain decimal text, so that it never passes through a double.
QVariant decimalParaMySql(text::Currency valor);

}  // namespace vitrine
