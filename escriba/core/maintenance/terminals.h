#pragma once
// The terminals and their fiscal printers (TERMINALF) as the maintenance
// form lists them and its terminal panel adds or changes them, behind the
// installation's access codes.

#include <QString>

#include <optional>
#include <vector>

namespace escriba {

class TDtm04;

struct TerminalF {
    int COD_TERMINAL = 0;
    int COD_EMPRESA = 1;
    QString NSERIEECF;  // trimmed
    QString NOME_TERMINAL;
    QString END_TERMINAL;
    std::optional<int> MECANICO;
};

// Every terminal, by code.
std::vector<TerminalF> listTerminals(TDtm04 &dm);

// Whether `typed` is one of the terminal panel's access codes (secrets
// [Escriba] Codigo1..Codigo4): blanks around are dropped and the rest is
// compared in capitals, as the field types it. No code set: no match.
bool terminalCodeMatches(const QString &typed);

// What the terminal panel's fields hold.
struct TerminalEdit {
    QString serial;
    QString name;
    QString code;
    QString address;
};

enum class TerminalSaved { Saved, BlankField };

// A new TERMINALF row when `changed` is empty, else the terminal `changed`
// names changed: serial, name, code, COD_EMPRESA 1 and address; committed.
// BlankField (nothing written) when the serial, name or code is blank. A
// code that is no integer throws text::ConversionError.
TerminalSaved saveTerminal(TDtm04 &dm, const TerminalEdit &edit, const std::optional<TerminalF> &changed);

}  // namespace escriba
