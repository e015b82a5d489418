#pragma once
// The statements of the catalogue on one shop's MySQL database: each text
// prepared once on the connection and then only executed, every value a
// bound parameter. A failing statement throws MySqlError with the server's
// message.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

namespace vitrine {

class ShopDb {
public:
    explicit ShopDb(QSqlDatabase db) : db_(std::move(db)) {}

    // Runs `sql` with `params` in order; the query, for its rows.
    QSqlQuery &run(const QString &sql, const QVariantList &params = {});
    // The first column of the first row; an invalid QVariant without one.
    QVariant value(const QString &sql, const QVariantList &params = {});

    // The statements of `work` in one transaction: committed when it
    // returns, rolled back when it throws (and the failure goes on).
    template <class Work>
    void emTransacao(Work &&work)
    {
        begin();
        try {
            work();
        } catch (...) {
            db_.rollback();
            throw;
        }
        commit();
    }

private:
    void begin();
    void commit();

    QSqlDatabase db_;
    std::map<QString, std::unique_ptr<QSqlQuery>> prepared_;
};

}  // namespace vitrine
