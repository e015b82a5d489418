#pragma once
// AtTerminal, the registration of the PDV terminals that starts every
// terminal import: each folder terminal of the suite's TERMINAL list gets
// its number (its ConfImp's COD_TERMINAL, or the previous number plus one,
// written back into its ConfImp), its TERMINALF row and its printer's
// CONFIMP row. A terminal's CONFIMP rows are replaced as it registers, so a
// registration stopped by an unreachable terminal leaves the others' rows.

#include <QString>

#include <optional>

namespace escriba {

class TDtm04;
struct SerieTables;

// The registration, in the suite's order of terminals. A row whose ConfImp
// cannot be opened and whose address names a database file
// (namesDatabaseFile: an NFC-e terminal's database) is passed over. Stops
// at the first other terminal whose ConfImp cannot be opened or holds no
// record, and returns its folder (TERMINAL.ENDERECO); nullopt when every
// terminal registered. Database failures propagate.
std::optional<QString> AtTerminal(TDtm04 &dm, const SerieTables &tables);

// What the import says of that stop.
QString unreachableTerminalText(const QString &endereco);

}  // namespace escriba
