#pragma once
// The cash-desk posting of a settlement that brought money in (modes Q and
// D): one row in the employees' cash-book LANCFUNC and one in the day's
// movement MOVDIAFU. These rows are the settlement program's own; the sale
// program's cash-book row differs.

#include <cstdint>

namespace fb {
class Transaction;
}

namespace acerto {

struct Settlement;

// Whether the settlement is posted: a Q or D settlement whose tab says
// "Ir / Caixa" "S"; a refinancing never is.
bool postaNoCaixa(const Settlement &acerto);

// The two rows, written in the settlement's own transaction so that the
// settlement and its posting are written together or not at all; the
// LANCFUNC row keyed `nreg` (drawn from its generator with the settlement's
// other numbers), the MOVDIAFU row as the highest key plus one. Failures
// throw.
void lancarLancFunc(fb::Transaction &tx, const Settlement &acerto, int64_t nreg);
void lancarMovDiaFu(fb::Transaction &tx, const Settlement &acerto);

}  // namespace acerto
