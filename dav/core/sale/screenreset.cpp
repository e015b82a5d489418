#include "dav/core/sale/screenreset.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/state.h"
#include "dav/core/startup/configuracao.h"

namespace dav {

void clearSaleWorkingValues()
{
    clearAll(vNDAVFVenda, vClienteRestricao, vLinha, vSomaPrazo, vSomaCheque, vAguardandoSenha, vCodigoDigitado,
             vEstoqueItem, vPrecoTabela, vPrecoPromocao, vDataBusca, vDAVAberto, vOperacao, vCodLocal, vCodSetor,
             vPrecoDigitado, vDescontoValor, vDescontoPerc, vPercDescDAV, vDescPermitido, vQuantidadeItem,
             vPrecoUnitario, vDescontoItem, vTotalItem, vLinhaLiberacao, vNRegParcela, vPrecoLiberado, vTrabDescDav,
             vAcaoSenha, vPosicao, vDataIniPromocao, vDataFimPromocao, vDataFechamento, vQtdeInformada, vNumComanda,
             vIdLiberacao);
    vFormasPagto.clear();
    vUltimaCobrancaPix.reset();
}

void clearSaleOnScreenValues()
{
    clearAll(vNumDAV, vNumeroDAV, vDAVAberto, vStatusDAVAssumida, vSomaPrazo, vSomaCheque, vPrecoDigitado, vDescontoValor, vDescontoPerc,
             vQuantidadeItem, vTotalItem);
}

void reloadCompanySaleValues(TDM_NEW &dm)
{
    const CompanyFirstRead company = readCompanyFirst(dm);
    vQtdeDiasBloqueio = company.qtdeDiasBloqueio;
    vTrabDescDav = company.trabDescDav;
    vModeloEtiqueta = company.modeloEtiqueta;
    vPercDescDAV = company.percDescDav;
}

bool endsAfterEachDav(TDM_NEW &dm)
{
    return vModeloDAV == QLatin1String("PEDIDO") && dm.switchOn(QStringLiteral("T_FECHAR_DAV"));
}

}  // namespace dav
