#pragma once
// The field imports go one at a time across stations: each order and each
// customer is written in a transaction that first locks the row of the
// order stamp FV_DTSIC_PEDIDO in TAB_AUXILIAR, so that a second importer
// waits there and then finds what the first one wrote.

#include <QString>

namespace fb {
class Transaction;
}

namespace caravela {

inline const QString kStampPedidos = QStringLiteral("FV_DTSIC_PEDIDO");
inline const QString kDescricaoStampPedidos = QStringLiteral("ATUALIZAÇÃO PEDIDO FV");

// Locks the stamp row (made first when missing) for the rest of `tx`.
void lockImports(fb::Transaction &tx);

}  // namespace caravela
