#pragma once
// The settlement's receipt printer: which model and port every thermal
// output of Acerto goes to (its receipts, the refinancing receipt and the
// drawer opening after a page receipt), and the one way lines reach it.

#include <QString>
#include <QStringList>

namespace acerto {

class TDM;

inline const QString kAbreGaveta = QStringLiteral("</abre_gaveta>");
inline const QString kCorteTotal = QStringLiteral("</corte_total>");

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

// Prints `linhas` with their tags as one job of one copy. Throws
// text::ConversionError for a model that is no number and print::PrintError
// for a printer that cannot be activated or does not print.
void imprimirTermica(const ImpressoraAcerto &impressora, const QStringList &linhas);

// The drawer opening and full cut that follow a page receipt. Any failure,
// reading the settings included, is ignored: the receipt is on paper already.
void abrirGavetaAposPagina(TDM &dm);

}  // namespace acerto
