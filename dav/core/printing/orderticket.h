#pragma once
// The order ticket (ImprimirComanda_MEMO): a short receipt for the kitchen
// or the counter with the DAV's number and what was ordered, ending in a
// full cut and no drawer pulse. Printed before each copy of the thermal DAV
// receipt when CONFTELA IMP_COMANDA_CHAP is "SIM".

#include "platform/print/poscommands.h"

namespace dav {

struct LoadedDav;

// The ticket's lines: each item's quantity in its shortest form ("1",
// "0,5") and the first 45 characters of its description.
print::PosLines orderTicketLines(const LoadedDav &dav);

}  // namespace dav
