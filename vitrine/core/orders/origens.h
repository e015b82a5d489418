#pragma once
// The suite's table ECOMMERCE_DAV, where each imported order or sale is
// linked to its DAV with what tells it apart (suitedb/suite/74-vitrine-orders.sql),
// in the shape the imports need: a database installed with the table as it
// was first made (store, order and DAV only) gets its columns and keys
// from the statements of that file that name the table, each run on its
// own, as Acerto adds its columns at need.

#include <QString>

namespace fb {
class Database;
}

namespace vitrine {

// suitedb/suite/74-vitrine-orders.sql, compiled in.
const QString &scriptPedidosLoja();

// What the table lacks of the shape the imports need (the columns DATA and
// TOTAL, the primary key over store, order and DAV, the unique one over
// store, order, date and total), read from the table as it is, in words:
// "a tabela ECOMMERCE_DAV do banco ainda não tem a coluna TOTAL e a chave
// única (LOJA, PEDIDO, DATA, TOTAL)"; empty when it has it. Failures throw.
QString faltaEmEcommerceDav(fb::Database &db);

// Brings the table to that shape when it is not, without waiting for
// another attachment that has it in use; empty when it has it, else why
// not (the database's words, or what it still lacks).
QString atualizarEcommerceDav(fb::Database &db);

}  // namespace vitrine
