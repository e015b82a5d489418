#pragma once
// The refinancing receipt (ImprimeNegociacao): the negotiation with its new
// instalments and the customer's acknowledgement of the debt, as the lines
// the receipt printer gets.

#include "acerto/core/printing/receiptdata.h"
#include "platform/print/poscommands.h"

namespace acerto {

print::PosLines linhasNegociacao(const ReciboNegociacao &recibo);

}  // namespace acerto
