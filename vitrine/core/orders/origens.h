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

// Whether the table has the shape the imports need (its keys over the
// order's date and total). Failures throw.
bool ecommerceDavAtual(fb::Database &db);

// Brings the table to that shape when it is not, without waiting for
// another attachment that has it in use; empty when it has it, else why
// not (the database's words, or what it lacks).
QString atualizarEcommerceDav(fb::Database &db);

}  // namespace vitrine
