#pragma once
// The page forms of the settlement receipts on the text-mode report: a full
// settlement (Q, "Notas de Acerto") and a part payment with its promissory
// clause (D, "Acerto - Deu Por Conta"). Each job is 80 columns by 66 lines,
// spooled and previewed, its page length cut to the last row it wrote.
// The drawer opening that follows a printed page is the caller's.

#include "acerto/core/printing/receiptdata.h"

namespace acerto {

// Each answers false when the printer set-up was cancelled: then nothing
// was printed. A failing job throws print::PrintError.
bool imprimirQuitarPagina(const ReciboAcerto &recibo);
bool imprimirDeuPorContaPagina(const ReciboAcerto &recibo);

}  // namespace acerto
