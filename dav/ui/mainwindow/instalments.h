#pragma once
// How the main window's tabs "Contas à receber" and "Controle Cheque" are
// wired, and what the save reads of them.

#include "dav/core/sale/receivableswriter.h"

namespace dav {

class TDM_NEW;
class TFormPrincipal;

// The two tabs' controls call their handlers (the window's constructor).
void bindInstalmentTabs(TFormPrincipal &w, TDM_NEW &dm);

// Both tabs' grids emptied below their titles, two rows each, and their
// "Total das Parcelas" back to "0,00": a cheque sum left from an earlier
// sale would pass for the next sale's cheques at "Fechar".
void emptyTermGrids(TFormPrincipal &w);

// The sale's term and cheque parts as the screen holds them, for
// EnviaContasReceber and EnviaControleCheque; the save adds the DAV's number
// and status. The instalment rows count only when the instalment tab is
// shown, the cheque rows only for a cheque part.
VendaParcelada instalmentSaleFromScreen(TFormPrincipal &w, TDM_NEW &dm);

}  // namespace dav
