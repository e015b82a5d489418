#pragma once
// The panel window's rules: its caption and its access codes. The codes are
// set by the installation as salted hashes in secrets.ini [Mensageiro]
// Codigo1 to Codigo3 (golm-access-code); the program carries none, and a
// code that is not set matches nothing.

#include <QString>

namespace mensageiro {

// What a code opens.
enum class Visao {
    Nenhuma,       // no code matched
    Configuracao,  // code 1: "Config. Gestão" and "Empresas"
    Completa,      // code 2 or 3: every tab, and the manual push's progress lines
};

// The view the typed text opens, upper-cased first and tried against the
// codes 1, 2 and 3 in that order. Throws ini::IniError when the secrets file
// is not the owner's alone.
Visao visaoDoCodigo(const QString &digitado);

// The window's caption: "Mensageiro v" and the version digits with their
// dots ("10123" gives "Mensageiro v1.0.1.23").
QString legendaJanela(const QString &versao);

}  // namespace mensageiro
