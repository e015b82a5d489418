#pragma once
// The rows the imports write into the suite database. Shop and restaurant
// texts arrive in full Unicode; the suite keeps WIN1252, where what it
// lacks becomes "?", and each text column has its width: a longer text is
// cut to it, so that a long coupon title or address never stops an order.

#include "shared/core/db/rows.h"

#include <QHash>
#include <QString>

#include <vector>

namespace fb {
class Transaction;
}

namespace vitrine {

// `texto` as the suite keeps it, at most `maximo` characters (counted
// after the conversion; -1: no limit).
QString textoSuite(const QString &texto, int maximo = -1);

// Inserts rows with their texts kept as the suite keeps them and cut to
// their columns' widths, which are read from the database once per table.
class LinhasSuite {
public:
    void inserir(fb::Transaction &tx, const QString &tabela, std::vector<shared::Column> colunas);

private:
    const QHash<QString, int> &larguras(fb::Transaction &tx, const QString &tabela);

    QHash<QString, QHash<QString, int>> larguras_;
};

}  // namespace vitrine
