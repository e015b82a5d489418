#pragma once
// Process-wide state of the DAV program: the receipt printer, the
// printing settings and the scale of the scale dialog. Only the GUI thread touches these; resetState()
// (state.h) empties them.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

namespace dav {

extern QString vImpMemo;           // "S" / "N"
extern QString vModeloImpressora;
extern QString vPortaImpressora;
extern int vItemImpressao;         // items of the DAV being printed; above 0 while a print is under way

// The running values the print layouts share while one DAV is printed, apart
// from vItemImpressao; cleared with it after every print
// (dav/core/printing/printstate.h).
struct PrintState {
    int vLinha = 0;  // current row of the text page
    text::Currency vSubTotal;
    text::Currency vValorItens;
    text::Currency vDesconto;
    text::Currency vDeuPorConta;
    text::Currency vTotalLiquido;
    QString vRotuloAcrescDesc;  // label of the surcharge or discount line
    QDate vDataVenc;            // due date of a promissory note
};
extern PrintState printState;
extern QString vVisualizarImp;     // VISUALIZAR_IMP of CONTROLE.INI, read by the cash dialog
extern QString vCompImpGrafico;    // Conf.ini [DAV] COMP_IMP_GRAFICO: "SIM" / "NAO"

// The scale as the scale dialog last read Conf.ini [Balanca].
extern int vBalancaModelo;
extern QString vBalancaPorta;
extern int vBalancaBaudRate;
extern int vBalancaTimeOut;        // milliseconds

}  // namespace dav
