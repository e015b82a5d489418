#pragma once
// The support code, typed after F12: the installation sets it, in any
// case, with golm-access-code (secrets.ini [Caravela] CodigoSuporte, kept
// in lower case); the program carries none.

#include <QString>

namespace caravela {

// Whether `digitado` is the support code typed all in lower case or all in
// upper case; mixed case is refused. False while no code is set.
bool codigoSuporteAceito(const QString &digitado);

}  // namespace caravela
