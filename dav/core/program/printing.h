#pragma once
// Process-wide state of the DAV program: the receipt printer, the
// printing settings and the scale of the scale dialog. Only the GUI thread touches these; resetState()
// (state.h) empties them.

#include <QString>

namespace dav {

extern QString vImpMemo;           // "S" / "N"
extern QString vModeloImpressora;
extern QString vPortaImpressora;
extern int vItemImpressao;
extern QString vVisualizarImp;     // VISUALIZAR_IMP of CONTROLE.INI, read by the cash dialog
extern QString vCompImpGrafico;    // Conf.ini [DAV] COMP_IMP_GRAFICO: "SIM" / "NAO"

// The scale as the scale dialog last read Conf.ini [Balanca].
extern int vBalancaModelo;
extern QString vBalancaPorta;
extern int vBalancaBaudRate;
extern int vBalancaTimeOut;        // milliseconds

}  // namespace dav
