#pragma once
// The thermal forms of the settlement receipts: a full settlement (Q) and a
// part payment with its promissory clause (D), as the lines the receipt
// printer gets: text aligned by blanks, the drawer and cut commands on the
// last two lines.

#include "acerto/core/printing/receiptdata.h"
#include "platform/print/poscommands.h"

namespace acerto {

print::PosLines linhasQuitarTermica(const ReciboAcerto &recibo);
print::PosLines linhasDeuPorContaTermica(const ReciboAcerto &recibo);

}  // namespace acerto
