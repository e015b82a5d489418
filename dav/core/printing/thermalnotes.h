#pragma once
// The thermal instalment notes (CupomParcelas_MEMO): one promissory note
// per instalment of the DAV on one strip of receipt paper, with one drawer
// pulse and one cut at its end. Printed after the thermal DAV receipt when
// EMPRESA.ImprimirCupomParcelas is "SIM"; it also fills the print state
// with the DAV's items and totals.

#include <QStringList>

namespace dav {

struct LoadedDav;

// The notes' lines; empty for a DAV without instalments. The payee is the
// company's fantasy name with `nomeFantasia` (CONFTELA DAV_NOME_FANTASIA
// "SIM"), else its name. A customer missing from CLIENTES prints its lines
// empty.
QStringList instalmentNoteLines(const LoadedDav &dav, bool nomeFantasia);

}  // namespace dav
