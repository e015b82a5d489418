#pragma once
// The start-up upkeep of the suite database: once a day the counters of the
// shared tables are brought back to the tables' highest keys (their
// generators only ever raised), and on every start the repairs of
// InconsistenciaBanco.

namespace dav {

class TDM_NEW;

// On the first start of a day (TAB_AUXILIAR DAV_ATUAL_DIA is not today):
// for MOV, FORPGTO, MOVPROD, CONTREC, PARCELAS, ERROS and ES in this order,
// raises the table's generator to its highest key and sets its counter to
// that key; then records today in DAV_ATUAL_DIA. vNumDAV is left at the
// highest MOV.NUMERO. True when it ran. A failure throws before the day is
// recorded, so the next start tries again.
bool resynchronizeDay(TDM_NEW &dm);

// Null stock quantities of PRODUTO set to 0, and the payment conditions of
// FORM_CODICAO created when the table is empty (a failure of that step goes
// to TratarErro).
void InconsistenciaBanco(TDM_NEW &dm);

}  // namespace dav
