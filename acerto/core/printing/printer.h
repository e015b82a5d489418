#pragma once
// The settlement's receipt printer: which model and port every thermal
// output of Acerto goes to (its receipts, the refinancing receipt and the
// drawer opening after a page receipt), and the one way lines reach it.

#include "platform/print/poscommands.h"

#include <QString>

namespace acerto {

class TDM;

// The commands the receipts place, shown as their tags.
inline const print::PosLine kAbreGaveta{print::PosCommand::AbreGaveta};
inline const print::PosLine kCorteTotal{print::PosCommand::CorteTotal};

// EMPRESA's settlement printer columns.
struct EmpresaImpressora {
    QString acertoImpTermica;  // ACERTO_IMP_TERMICA
    QString impConfigAcerto;   // IMP_CONFIG_ACERTO
    QString impModeloAcerto;   // IMP_MODELO_ACERTO as digits ("0" when null)
    QString impPortaAcerto;    // IMP_PORTA_ACERTO

    // Only the exact word selects the thermal receipts.
    bool termica() const { return acertoImpTermica == QLatin1String("True"); }
    // Only the exact word makes the company keep model and port.
    bool guardaImpressora() const { return impConfigAcerto == QLatin1String("EMPRESA"); }
};
// Empty fields when EMPRESA has no row.
EmpresaImpressora lerEmpresaImpressora(TDM &dm);

// A model index of the receipt printer's model list, as text, and a port.
struct ImpressoraAcerto {
    QString modelo;
    QString porta;
};

// The company's model and port when it keeps them, else Conf.ini
// [PosPrinter] Modelo_Acerto and Porta_Acerto (BuscaConf_Impressora).
ImpressoraAcerto escolherImpressora(TDM &dm, const EmpresaImpressora &empresa);
// The same, EMPRESA read first.
ImpressoraAcerto impressoraDoAcerto(TDM &dm);

// Prints `linhas` as one job of one copy: their texts print as text, tags
// and control characters in a name or a note included, and only the commands
// the layout placed command the printer (print::posLines). Throws
// text::ConversionError for a model that is no number and print::PrintError
// for a printer that cannot be activated or does not print.
void imprimirTermica(const ImpressoraAcerto &impressora, const print::PosLines &linhas);

// The drawer opening and full cut that follow a page receipt. Any failure,
// reading the settings included, is ignored: the receipt is on paper already.
void abrirGavetaAposPagina(TDM &dm);

}  // namespace acerto
