#pragma once
// The suite's feature switches, table CONFTELA.

#include <QString>

namespace fb {
class Database;
}

namespace shared {

// STATUS of the switch as stored (case and blanks kept); empty when there
// is no row or it holds no value. Failures throw.
QString confTelaStatus(fb::Database &db, const QString &sigla);

}  // namespace shared
