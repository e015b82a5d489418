#pragma once
// The cash-desk posting of a written settlement that brought money in
// (modes Q and D): one row in the employees' cash-book LANCFUNC and one in
// the day's movement MOVDIAFU. These rows are the settlement program's own;
// the sale program's cash-book row differs.

namespace acerto {

class TDM;
struct Settlement;

// Each row in a short transaction of its own, after the settlement's commit.
// A row that cannot be written leaves an error row, shows nothing, and makes
// the answer false; the other row is still tried. A refinancing posts nothing
// (true). The status window stays open for the caller to close.
bool EnviarPCaixa(TDM &dm, const Settlement &acerto);

}  // namespace acerto
