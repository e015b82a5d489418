#pragma once
// The post-dated cheques of a saved DAV (CHEQUE_PRE, PARCELAS_CHEQUE),
// written in the save's transaction from the save's copy of the screen
// (VendaParcelada, receivableswriter.h). Every failure throws, so that the
// save rolls back whole.

#include "dav/core/sale/receivableswriter.h"

namespace fb {
class Transaction;
}

namespace dav {

class TDM_NEW;

// EnviaControleCheque: for a sale ("V") whose DAV is "FECHADO", one
// CHEQUE_PRE and one PARCELAS_CHEQUE row per dated cheque row, in grid
// order; nothing for other operations or an open DAV. CHEQUE_PRE.CODIGO is
// taken in order from `codigosCheque`, drawn from cheque_pre_codigo_gen
// raised past the table's highest key; PARCELAS_CHEQUE.ID is the highest
// ID plus one as the save's transaction sees it. A key another station
// took meanwhile is drawn again, from the generator or the table; when that
// keeps failing the failure is an update conflict, for the save to try
// again whole. OBS holds "n/row", NCHEQUE the number typed.
void EnviaControleCheque(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda);
// How many CHEQUE_PRE rows EnviaControleCheque writes for the sale.
int chequesAGravar(const VendaParcelada &venda);

}  // namespace dav
