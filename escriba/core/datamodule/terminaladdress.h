#pragma once
// What the address of a row of the suite's TERMINAL (ENDERECO) names: a
// front-of-store terminal's database, which register 61 opens, or the
// folder of an older terminal's tables, which the terminal import reads.

#include <QString>

namespace escriba {

// The file part of an address: what follows its last "/" or "\" (all of it
// when it has neither).
QString addressFileName(const QString &endereco);

// Whether the address names a database file: its file part ends in ".FDB"
// or ".GDB", in any case ("servidor:C:\PDV\PDV5.FDB", "/dados/fiscal.fdb").
bool namesDatabaseFile(const QString &endereco);

}  // namespace escriba
