#include "dav/core/program/state.h"

#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"

namespace dav {

// connection.h
QString vParamBanco;
QString vParamSenha;
QString vConexao;
QString vModeloDAV;
QString vVersao;
QString vIPMaquina;
QString vNomeMaquina;
QString vCNPJEmpresa;
int vTentativasConexao = 0;
QString vIdMultEmp;
QString vNomeFantasia;
QString vLayoutDAV;
QString vModeloEtiqueta;
QString vTrabDescDav;
text::Currency vPercDescDAV;
QString vDigitarSenhaFunc;
QString vUsarIndiceFinanceiro;
QString vUsarMarkup;
QString vFormacaoPreco;
int vDiasPrazo = 0;
int vQtdeDiasBloqueio = 0;
text::Currency vLimiteSaque;
QString vFechaDAVCaixa;
QString vHabilComanda;
QString vDescontoClienteAtivo;

// operator.h
QString vCodFunc;
QString vNomeFunc;
QString vSenhaFunc;
QString vCodUsuario;
QString vNomeUsuario;
QString vCodVendedorPDV;
QString vCargoFunc;
QString vAguardandoSenha;
QString vAcaoSenha;
QString vDataAbertura;
QString vDataFechamento;
QString vTipoSupriSang;
QString vTela;
QString vTelaRetorno;
QString vPosicao;
QString vSQL;
QString vModoMenu;

// sale.h
QString vOperacao;
QString vDAVAberto;
int vNumDAV = 0;
QString vNumeroDAV;
QString vStatusDAV;
int vNDAVFVenda = 0;
QString vStatusDAVAssumida;
QString vDataBusca;
int vLinha = 0;
int vClienteBloqueado = 0;
QString vCodClienteSituacao;
QString vClienteLiberado;
int vClienteRestricao = 0;
int vIdLiberacao = 0;
QString vCodUsuLiberacao;
QString vNomeUsuLiberacao;
QString vPrecoLiberado;
int vLinhaLiberacao = 0;
int vDescLiberado = 0;
text::Currency vDescontoCliente;
QString vCodigoProduto;
QString vCodigoDigitado;
QString vPeso;
int vChamadaBalanca = 0;
text::Currency vPrecoBalanca;
QString vNumSerie;
text::Currency vQtdeInformada;
text::Currency vQuantidadeItem;
text::Currency vTotalItem;
text::Currency vDescontoItem;
text::Currency vEstoqueItem;
text::Currency vDescontoValor;
text::Currency vPrecoUnitario;
QString vPromocaoAplicada;
QString vProdutoPesado;
QString vFatorIndice;
QString vListaCodigos;
int vBuscaCodigo = 0;
int vBuscaTexto = 0;
QString vCampoItem;
int vErroItem = 0;
int vItemPDV = 0;
QString vCodLocal;
QString vCodSetor;
QString vPrecoTabela;
QString vPrecoPromocao;
QString vDataIniPromocao;
QString vDataFimPromocao;
text::Currency vPrecoDigitado;
text::Currency vDescontoPerc;
text::Currency vDescPermitido;
text::Currency vQtdeItem;
text::Currency vPrecoItem;
QString vNumComanda;
QString vComandaTipo;
QString vComandaCliente;
QString vComandaEndereco;
QString vComandaTelefone;
QString vComandaObs;

// payment.h
PaymentSplit vFormasPagto;
text::Currency vValorRecebido;
text::Currency vValorTroco;
text::Currency vValorDescAcresc;
text::Currency vValorContrec;
text::Currency vValorPrazo;
PercentRatio vPercCalculado;
QString vCancelouPagto;
int vValorPagtoDigitado = 0;
QString vValorPix;
QString vPixPago;
QString vOrigemTroca;
QString vValorAPagar;
QString vPosicaoQRCodePix;
shared::UltimaCobrancaPix vUltimaCobrancaPix;
QString vDescrControle;
text::Currency vSomaPrazo;
text::Currency vSomaCheque;
int vNRegParcela = 0;

// printing.h
QString vImpMemo;
QString vModeloImpressora;
QString vPortaImpressora;
int vItemImpressao = 0;
PrintState printState;
QString vVisualizarImp;
QString vCompImpGrafico;
int vBalancaModelo = 0;
QString vBalancaPorta;
int vBalancaBaudRate = 0;
int vBalancaTimeOut = 0;

void resetState()
{
    clearAll(vParamBanco, vParamSenha, vConexao, vModeloDAV, vVersao, vIPMaquina, vNomeMaquina, vCNPJEmpresa,
             vTentativasConexao, vIdMultEmp, vNomeFantasia, vLayoutDAV, vModeloEtiqueta, vTrabDescDav, vPercDescDAV,
             vDigitarSenhaFunc, vUsarIndiceFinanceiro, vUsarMarkup, vFormacaoPreco, vDiasPrazo, vQtdeDiasBloqueio,
             vLimiteSaque, vFechaDAVCaixa, vHabilComanda, vDescontoClienteAtivo);
    clearAll(vCodFunc, vNomeFunc, vSenhaFunc, vCodUsuario, vNomeUsuario, vCodVendedorPDV, vCargoFunc,
             vAguardandoSenha, vAcaoSenha, vDataAbertura, vDataFechamento, vTipoSupriSang, vTela, vTelaRetorno,
             vPosicao, vSQL, vModoMenu);
    clearAll(vOperacao, vDAVAberto, vNumDAV, vNumeroDAV, vStatusDAV, vNDAVFVenda, vStatusDAVAssumida, vDataBusca, vLinha,
             vClienteBloqueado, vCodClienteSituacao, vClienteLiberado, vClienteRestricao, vIdLiberacao,
             vCodUsuLiberacao, vNomeUsuLiberacao, vPrecoLiberado, vLinhaLiberacao, vDescLiberado, vDescontoCliente,
             vCodigoProduto, vCodigoDigitado, vPeso, vChamadaBalanca, vPrecoBalanca, vNumSerie, vQtdeInformada,
             vQuantidadeItem, vTotalItem, vDescontoItem, vEstoqueItem, vDescontoValor, vPrecoUnitario,
             vPromocaoAplicada, vProdutoPesado, vFatorIndice, vListaCodigos, vBuscaCodigo,
             vBuscaTexto, vCampoItem, vErroItem, vItemPDV, vCodLocal, vCodSetor, vPrecoTabela, vPrecoPromocao,
             vDataIniPromocao, vDataFimPromocao, vPrecoDigitado, vDescontoPerc, vDescPermitido, vQtdeItem,
             vPrecoItem, vNumComanda, vComandaTipo, vComandaCliente, vComandaEndereco, vComandaTelefone, vComandaObs);
    clearAll(vFormasPagto, vValorRecebido, vValorTroco, vValorDescAcresc, vValorContrec, vValorPrazo,
             vPercCalculado, vCancelouPagto,
             vValorPagtoDigitado, vValorPix, vPixPago, vOrigemTroca, vValorAPagar, vPosicaoQRCodePix,
             vUltimaCobrancaPix, vDescrControle, vSomaPrazo, vSomaCheque, vNRegParcela);
    clearAll(vImpMemo, vModeloImpressora, vPortaImpressora, vItemImpressao, printState, vVisualizarImp,
             vCompImpGrafico, vBalancaModelo, vBalancaPorta, vBalancaBaudRate, vBalancaTimeOut);
}

}  // namespace dav
