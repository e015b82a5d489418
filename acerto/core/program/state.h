#pragma once
// Process-wide state of the Acerto program: the values its screens hand to
// one another. Only the GUI thread touches these. Texts start empty, money
// and numbers at zero; resetState() puts them back so.

#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

namespace acerto {

// --- Program and screen ----------------------------------------------------
extern QString vParamCliente;  // second command-line parameter: a customer code
extern QString vTela;          // tag of the screen in use, TELA of error rows
extern QString vVersao;        // "v " and the four version numbers joined with dots
extern QString vPosicao;       // marker of the step under way, POSICAO_FONTE of error rows

// --- Customer and employee ---------------------------------------------------
extern QString vCodCli;        // the customer found by the main window's search
extern QString vCodFunc;       // the employee of the settlement
extern QString vCodFuncNota;   // the "Func" cell of the receivable last marked or unmarked

// --- Settlement ----------------------------------------------------------------
extern QString vDataBaixa;     // the settlement date typed in the main window
extern int vNumContrecQuit;    // number of the settlement being written
extern text::Currency vValorCheque;  // cheque part of the payment split
extern QString vChequeConfere;       // "S"/"N": the cheque instalments add up

// --- Payment split (rows of six entries, at most two payments) -----------------
extern QStringList vFormasPagto;
extern int vLinhasPagto;       // rows handed over; 0: no split yet
extern text::Currency vRecebidoPagto;
extern text::Currency vTrocoPagto;
extern text::Currency vTotalPagto;

// --- PIX charge ----------------------------------------------------------------
extern QString vValorPix;
extern QString vPixPago;           // "N" / "S"
extern QString vPosicaoQRCodePix;  // "1": QR code on the right

// Puts every process-wide variable back to empty / zero (tests, and
// nothing else, call it).
void resetState();

}  // namespace acerto
