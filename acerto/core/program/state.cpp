#include "acerto/core/program/state.h"

namespace acerto {

QString vParamCliente;
QString vTela;
QString vVersao;
QString vPosicao;
QString vCodCli;
QString vCodFunc;
QString vCodFuncNota;
QString vDataBaixa;
int vNumContrecQuit = 0;
text::Currency vValorCheque;
QString vChequeConfere;
QStringList vFormasPagto;
int vLinhasPagto = 0;
text::Currency vRecebidoPagto;
text::Currency vTrocoPagto;
text::Currency vTotalPagto;
QString vValorPix;
QString vPixPago;
QString vPosicaoQRCodePix;

void resetState()
{
    for (QString *text : {&vParamCliente, &vTela, &vVersao, &vPosicao, &vCodCli, &vCodFunc, &vCodFuncNota,
                          &vDataBaixa, &vChequeConfere, &vValorPix, &vPixPago, &vPosicaoQRCodePix})
        text->clear();
    for (text::Currency *amount : {&vValorCheque, &vRecebidoPagto, &vTrocoPagto, &vTotalPagto})
        *amount = text::Currency();
    vNumContrecQuit = 0;
    vLinhasPagto = 0;
    vFormasPagto.clear();
}

}  // namespace acerto
