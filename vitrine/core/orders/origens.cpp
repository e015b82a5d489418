#include "vitrine/core/orders/origens.h"

#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "shared/core/db/transaction.h"

#include <exception>

namespace vitrine {

namespace {

// The columns of the two keys in their present shape: the primary key over
// store, order and DAV (3), the unique one over store, order, date and
// total (4). The table as it was first made has a key of 2 and no other.
constexpr int64_t kColunasDasChaves = 7;

}  // namespace

bool ecommerceDavAtual(fb::Database &db)
{
    return shared::inTransaction(db, fb::TxOptions::readOnlyCommitted(), [](fb::Transaction &tx) {
        const auto colunas = fb::queryValue(
            tx, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS RC JOIN RDB$INDEX_SEGMENTS S "
                               "ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                               "WHERE RC.RDB$RELATION_NAME = 'ECOMMERCE_DAV' AND RC.RDB$CONSTRAINT_NAME IN "
                               "('PK_ECOMMERCE_DAV', 'UQ_ECOMMERCE_DAV_PEDIDO')"));
        return colunas && colunas->asInt64() == kColunasDasChaves;
    });
}

QString atualizarEcommerceDav(fb::Database &db)
{
    try {
        if (ecommerceDavAtual(db)) return {};
        QString estrutura;
        for (const fb::ScriptStatement &s : fb::splitScript(scriptPedidosLoja()))
            if (s.sql.contains(QLatin1String("ECOMMERCE_DAV"))) estrutura += s.sql + QStringLiteral(";\n");
        // Another station's Vitrine that keeps a statement on the table
        // prepared holds it until it ends: a change that waited for it would
        // hold this start or import as long. It is done on a later one.
        fb::runEachStatementAlone(db, estrutura, fb::TxOptions::snapshotNoWait());
        if (ecommerceDavAtual(db)) return {};
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("a tabela ECOMMERCE_DAV do banco não tem as colunas DATA e TOTAL e as chaves de "
                          "suitedb/suite/74-vitrine-orders.sql (se o Vitrine estiver aberto em outra estação, "
                          "feche-o e tente de novo)");
}

}  // namespace vitrine
