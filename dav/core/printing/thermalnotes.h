#pragma once
// The thermal instalment notes (CupomParcelas_MEMO): one promissory note
// per instalment of the DAV on one strip of receipt paper, with one drawer
// pulse and one cut at its end. Printed after the thermal DAV receipt when
// EMPRESA.ImprimirCupomParcelas is "SIM"; it also fills the print state
// with the DAV's items and totals.

#include "platform/print/poscommands.h"

#include <QString>

namespace dav {

struct LoadedDav;

// The notes' lines, promising to pay `payee`; empty for a DAV without
// instalments. A customer missing from CLIENTES prints its lines empty.
print::PosLines instalmentNoteLines(const LoadedDav &dav, const QString &payee);

}  // namespace dav
