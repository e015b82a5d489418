#pragma once
// The suite's feature switches, table CONFTELA.

#include <QString>

namespace fb {
class Database;
class Transaction;
}

namespace shared {

// STATUS of the switch as stored (case and blanks kept); empty when there
// is no row or it holds no value. Failures throw. Read in a read-only
// transaction of its own, or in `tx` (a caller reading several things at once).
QString confTelaStatus(fb::Database &db, const QString &sigla);
QString confTelaStatus(fb::Transaction &tx, const QString &sigla);

}  // namespace shared
