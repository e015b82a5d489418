#include "dav/core/program/state.h"

#include <stdexcept>

namespace dav {

void PaymentSplit::clear()
{
    entries_ = QStringList(kClearedSize, QString());
}

void PaymentSplit::setRows(const std::vector<PaymentRow> &rows)
{
    if (static_cast<int>(rows.size()) > kMaxRows)
        throw std::length_error("a sale carries at most four payment rows");
    QStringList entries(kCapacity, QString());
    int at = 0;
    for (const PaymentRow &row : rows) {
        for (const QString *field : {&row.idControle, &row.descricao, &row.valor, &row.idCondicao, &row.descCondicao})
            entries[at++] = field->left(kMaxEntryLength);
    }
    entries_ = std::move(entries);
}

QString PaymentSplit::entry(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index] : QString();
}

std::vector<PaymentRow> PaymentSplit::rows() const
{
    std::vector<PaymentRow> rows;
    for (int first = 0;; first += kEntriesPerRow) {
        for (int i = first; i < first + kEntriesPerRow; ++i) {
            if (entry(i).isEmpty()) return rows;
        }
        rows.push_back({entry(first), entry(first + 1), entry(first + 2), entry(first + 3), entry(first + 4)});
    }
}

QString vParamBanco;
QString vParamSenha;
QString vConexao;
QString vModeloDAV;
QString vCompImpGrafico;
QString vVersao;
QString vIPMaquina;
QString vNomeMaquina;
QString vCNPJEmpresa;
int vTentativasConexao = 0;

QString vCodFunc;
QString vNomeFunc;
QString vSenhaFunc;
QString vTela;
QString vPosicao;
QString vSQL;
QString vModoMenu;

QString vOperacao;
QString vDAVAberto;
int vNumDAV = 0;
QString vNumeroDAV;
QString vCodigoProduto;
QString vPeso;
int vChamadaBalanca = 0;
text::Currency vPrecoBalanca;
QString vNumSerie;
QString vTipoSupriSang;
int vQtdeDiasBloqueio = 0;
int vClienteBloqueado = 0;
QString vCodClienteSituacao;
QString vClienteLiberado;
int vIdLiberacao = 0;
QString vCodUsuLiberacao;
QString vNomeUsuLiberacao;
QString vDataBusca;

QString vPrecoTabela;
QString vPrecoPromocao;
QString vDataIniPromocao;
QString vDataFimPromocao;
text::Currency vPrecoDigitado;
text::Currency vDescontoPerc;
text::Currency vDescPermitido;
text::Currency vQtdeItem;
text::Currency vPrecoItem;

PaymentSplit vFormasPagto;
text::Currency vValorRecebido;
text::Currency vValorTroco;
text::Currency vValorDescAcresc;
text::Currency vValorContrec;
QString vCancelouPagto;
int vValorPagtoDigitado = 0;
QString vValorPix;
QString vPixPago;
QString vOrigemTroca;
QString vPosicaoQRCodePix;
QString vDescrControle;

QString vComandaTipo;
QString vComandaCliente;
QString vComandaEndereco;
QString vComandaTelefone;
QString vComandaObs;

QString vImpMemo;
QString vModeloImpressora;
QString vPortaImpressora;
int vItemImpressao = 0;

QString vAguardandoSenha;
QString vAcaoSenha;
QString vCodUsuario;
QString vNomeUsuario;
QString vCodVendedorPDV;
QString vCargoFunc;
QString vDataAbertura;
QString vVisualizarImp;
QString vDataFechamento;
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
text::Currency vLimiteSaque;
QString vFechaDAVCaixa;
QString vHabilComanda;
QString vDescontoClienteAtivo;
QString vCodigoDigitado;
text::Currency vQtdeInformada;
text::Currency vQuantidadeItem;
text::Currency vTotalItem;
text::Currency vDescontoItem;
text::Currency vEstoqueItem;
text::Currency vDescontoValor;
text::Currency vPrecoUnitario;
QString vPromocaoAplicada;
QString vProdutoPesado;
text::Currency vDescontoCliente;
QString vFatorIndice;
QString vPrecoLiberado;
int vLinhaLiberacao = 0;
QString vListaCodigos;
int vBuscaCodigo = 0;
int vBuscaTexto = 0;
QString vCampoItem;
int vErroItem = 0;
int vItemPDV = 0;
int vClienteRestricao = 0;
QString vTelaRetorno;
QString vCodLocal;
QString vCodSetor;
text::Currency vSomaPrazo;
text::Currency vSomaCheque;
int vDescLiberado = 0;
text::Currency vPercCalculado;
QString vStatusDAV;
int vNDAVFVenda = 0;
QString vNumComanda;
int vLinha = 0;
int vNRegParcela = 0;

namespace {

template <class... T>
void clearAll(T &...variables)
{
    ((variables = T{}), ...);
}

}  // namespace

void resetState()
{
    clearAll(vParamBanco, vParamSenha, vConexao, vModeloDAV, vCompImpGrafico, vVersao, vIPMaquina, vNomeMaquina,
             vCNPJEmpresa, vTentativasConexao);
    clearAll(vCodFunc, vNomeFunc, vSenhaFunc, vTela, vPosicao, vSQL, vModoMenu);
    clearAll(vOperacao, vDAVAberto, vNumDAV, vNumeroDAV, vCodigoProduto, vPeso, vChamadaBalanca, vPrecoBalanca,
             vNumSerie, vTipoSupriSang, vQtdeDiasBloqueio, vClienteBloqueado, vCodClienteSituacao, vClienteLiberado,
             vIdLiberacao, vCodUsuLiberacao, vNomeUsuLiberacao, vDataBusca);
    clearAll(vPrecoTabela, vPrecoPromocao, vDataIniPromocao, vDataFimPromocao, vPrecoDigitado, vDescontoPerc,
             vDescPermitido, vQtdeItem, vPrecoItem);
    clearAll(vFormasPagto, vValorRecebido, vValorTroco, vValorDescAcresc, vValorContrec, vCancelouPagto,
             vValorPagtoDigitado, vValorPix, vPixPago, vOrigemTroca, vPosicaoQRCodePix, vDescrControle);
    clearAll(vComandaTipo, vComandaCliente, vComandaEndereco, vComandaTelefone, vComandaObs);
    clearAll(vImpMemo, vModeloImpressora, vPortaImpressora, vItemImpressao);
    clearAll(vAguardandoSenha, vAcaoSenha, vCodUsuario, vNomeUsuario, vCodVendedorPDV, vCargoFunc, vDataAbertura, vVisualizarImp,
             vDataFechamento, vIdMultEmp, vNomeFantasia, vLayoutDAV, vModeloEtiqueta, vTrabDescDav, vPercDescDAV,
             vDigitarSenhaFunc, vUsarIndiceFinanceiro, vUsarMarkup, vFormacaoPreco, vDiasPrazo, vLimiteSaque,
             vFechaDAVCaixa, vHabilComanda, vDescontoClienteAtivo, vCodigoDigitado, vQtdeInformada,
             vQuantidadeItem, vTotalItem, vDescontoItem, vEstoqueItem, vDescontoValor, vPrecoUnitario,
             vPromocaoAplicada, vProdutoPesado, vDescontoCliente, vFatorIndice, vPrecoLiberado, vLinhaLiberacao,
             vListaCodigos, vBuscaCodigo, vBuscaTexto, vCampoItem, vErroItem, vItemPDV, vClienteRestricao,
             vTelaRetorno, vCodLocal, vCodSetor, vSomaPrazo, vSomaCheque, vDescLiberado, vPercCalculado,
             vStatusDAV, vNDAVFVenda, vNumComanda, vLinha, vNRegParcela);
}

}  // namespace dav
