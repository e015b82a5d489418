#pragma once
// Process-wide values of the Vitrine program, held by its main form for the
// life of the process: the command line, the mode, the version text and
// the order the user chose. Only the GUI thread touches these. Texts start
// empty; resetState() puts them back so.

#include <QString>

namespace vitrine {

// Command-line parameter 1, the mode word ("envia", "recebe",
// "restaurante", any other kept too); "golmonline" in the online-system mode.
extern QString vParamModo;
// Command-line parameter 2, a product code; "0" in the online-system mode.
extern QString vParamProduto;
// Command-line parameter 3, the suite database's connection; after the
// start, the connection in use.
extern QString vCaminhoBanco;
// "LOJA", "RESTAURANTE" or "GOLM_ONLINE".
extern QString vModo;
// "v " and the executable's version with dots ("v 1.0.5.6").
extern QString vVersao;
// Store code and order (or sale) number chosen in the order list.
extern QString vLojaSel;
extern QString vPedidoSel;

// Empties every process-wide value (tests, and nothing else, call it).
void resetState();

}  // namespace vitrine
