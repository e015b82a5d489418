#pragma once
// What clearing the sale screen does to the process-wide values: the sale's
// working values emptied, the company's sale settings read again, and
// whether the company ends the program after each DAV instead. The main
// window clears its own fields around these (limpar_Telas_Posicionar,
// Limpar_Variaveis).

namespace dav {

class TDM_NEW;

// The sale's working values emptied or zeroed, the payment split back to
// its 21 empty entries. Also the recalled order pad (vNumComanda) and the
// pending remote release (vIdLiberacao), which a later sale must not close
// or number.
void clearSaleWorkingValues();
// vNumDAV, vNumeroDAV, vDAVAberto and the sale's amounts of the screen.
void clearSaleOnScreenValues();
// EMPRESA read again into vQtdeDiasBloqueio, vTrabDescDav, vModeloEtiqueta
// and vPercDescDAV. Throws on a database failure.
void reloadCompanySaleValues(TDM_NEW &dm);
// CONFTELA T_FECHAR_DAV "SIM" in the layout "PEDIDO": the program ends
// after each DAV instead of clearing the screen.
bool endsAfterEachDav(TDM_NEW &dm);

}  // namespace dav
