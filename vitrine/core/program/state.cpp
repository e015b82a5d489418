#include "vitrine/core/program/state.h"

namespace vitrine {

QString vParamModo;
QString vParamProduto;
QString vCaminhoBanco;
QString vModo;
QString vVersao;
QString vLojaSel;
QString vPedidoSel;

void resetState()
{
    for (QString *value : {&vParamModo, &vParamProduto, &vCaminhoBanco, &vModo, &vVersao, &vLojaSel, &vPedidoSel})
        value->clear();
}

}  // namespace vitrine
