#pragma once
// A DAV read for the viewer of the main window: the MOV row's header and
// amounts and its MOVPROD items, as the viewer shows them. Nothing is written.

#include "shared/core/textgrid.h"

#include <QString>

namespace acerto {

class TDM;

// The viewer's header fields.
struct CabecalhoDAV {
    QString NDav;            // EditNDav
    QString codCli;          // EditCodCli
    QString nomeCli;         // EditNomeCli
    QString vendedor;        // EditVendedor: CODFUNC
    QString dataMov;         // EditDataMov
    QString hora;            // EditHora
    QString obs;             // EdObs1
    QString obs1;            // EDObs2
    QString acresDesc;       // EditAcresDesc: two blanks and ACRECDESCONT
    QString valorAcresDesc;  // EditValorAcresDesc: DESCONTO
    QString entrada;         // EdEntrada: DeupoConta
    QString valorProd;       // EditValorProd: VALORVENDA
    QString valorDav;        // EditValorDav: VALORVENDA with the addition or discount
};

// The item grid's titles (row 0), 7 columns.
void tituloItensDAV(shared::TextGrid &itens);

// Fills `cabecalho` from the MOV row numbered `NDav` (every field empty and
// the amounts 0,00 when there is none), then empties the item rows and,
// when the DAV has items, makes the grid one row per item plus the title
// row. A failure throws, leaving what was filled before it.
void BuscaDAV(TDM &dm, const QString &NDav, CabecalhoDAV &cabecalho, shared::TextGrid &itens);

}  // namespace acerto
