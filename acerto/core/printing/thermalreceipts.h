#pragma once
// The thermal forms of the settlement receipts: a full settlement (Q) and a
// part payment with its promissory clause (D), as the text lines the receipt
// printer gets, alignment by blanks, the drawer and cut tags on the last two
// lines.

#include "acerto/core/printing/receiptdata.h"

#include <QStringList>

namespace acerto {

QStringList linhasQuitarTermica(const ReciboAcerto &recibo);
QStringList linhasDeuPorContaTermica(const ReciboAcerto &recibo);

}  // namespace acerto
