#pragma once
// The thermal debit receipt (Cupom_autentic_MEMO_Parcelas, "COMPROVANTE DE
// DÉBITO"): every instalment of the DAV with its due date and value, their
// sum and the customer's acknowledgement of the debt. Printed after the
// thermal DAV receipt when CONFTELA IMP_PARC_MEMO is "SIM" and the DAV has
// instalments; composed in the dialog's RichEdit1.

#include "platform/print/poscommands.h"

namespace dav {

struct LoadedDav;

// The receipt's lines, instalments by due date. A customer missing from
// CLIENTES prints its lines empty.
print::PosLines debitReceiptLines(const LoadedDav &dav);

}  // namespace dav
