#pragma once
// The cash-desk posting of a settlement that brought money in (modes Q and
// D) when its tab's "Ir / Caixa" is "S": one row in the employees' cash-book
// LANCFUNC and one in the day's movement MOVDIAFU. Both are written in the
// settlement's own transaction, so that a settlement is never kept without
// its posting nor posted without being kept. These rows are the settlement
// program's own; the sale program's cash-book row differs. Failures throw.

#include <QDate>

#include <cstdint>

namespace fb {
class Transaction;
}

namespace acerto {

struct Settlement;

// Whether the settlement is posted to the cash desk: a refinancing never is.
bool postsToCashDesk(const Settlement &acerto);

// `nreg` is drawn with the settlement's other numbers, from the generator
// the sale program takes its cash-book keys from.
void insertCashBookRow(fb::Transaction &tx, const Settlement &acerto, int64_t nreg, const QDate &hoje);

// The key is the highest plus one, taken in the insert itself; another
// station's row with that key makes it try again with the next one.
void insertDayMovementRow(fb::Transaction &tx, const Settlement &acerto);

}  // namespace acerto
