#pragma once
// The process-wide state of the DAV program: the connection, the operator,
// the sale on screen and the results that the modal dialogs leave for their
// caller. Only the GUI thread touches these. Texts start empty, numbers at
// zero; resetState() puts every variable back to that (tests, and nothing
// else, call it).
//
// Amounts, quantities and percents are held as text::Currency, so that no
// amount passes through a double.

#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dav {

// One row of the payment split: the five entries it occupies, in order.
struct PaymentRow {
    QString idControle;     // payment-method id (CONTROLE.ID)
    QString descricao;      // payment-method name ("Dinheiro", "Prazo", "PIX")
    QString valor;          // the value with two decimals and a decimal comma
    QString idCondicao;     // payment-condition id (FORM_CODICAO.ID), "0" when none
    QString descCondicao;   // payment-condition description

    bool operator==(const PaymentRow &) const = default;
};

// The payment split `vFormasPagto`: a list of short texts in which payment
// row k occupies the five entries 5(k-1) .. 5(k-1)+4. The list ends at the
// first empty entry.
class PaymentSplit {
public:
    static constexpr int kEntriesPerRow = 5;
    static constexpr int kMaxRows = 4;       // the payment form's six grid rows less its two trailing empty ones
    static constexpr int kCapacity = 30;     // entries after the payment form confirmed
    static constexpr int kClearedSize = 21;  // entries after the main form cleared the sale
    static constexpr int kMaxEntryLength = 255;

    PaymentSplit() = default;

    // The main form's reset: 21 entries, all empty.
    void clear();
    // The payment form's confirmation: 30 entries holding `rows` from the
    // first entry on, the rest empty. More than four rows throw
    // std::length_error and leave the split as it was; entries longer than
    // 255 characters are cut.
    void setRows(const std::vector<PaymentRow> &rows);

    int size() const { return static_cast<int>(entries_.size()); }
    // Entry `index`, or empty beyond the end of the list.
    QString entry(int index) const;
    const QStringList &entries() const { return entries_; }
    // The payment rows, read in groups of five up to the first empty entry
    // (a group cut short by it is not a row).
    std::vector<PaymentRow> rows() const;

private:
    QStringList entries_;
};

// --- Connection and program -------------------------------------------------
extern QString vParamBanco;        // first command-line parameter: the connection
extern QString vParamSenha;        // second one: text for the entry password field
extern QString vConexao;           // connection in use: "host:path" or a local path
extern QString vModeloDAV;         // "PEDIDO" (order grid) or "PDV" (barcode grid)
extern QString vCompImpGrafico;    // Conf.ini [DAV] COMP_IMP_GRAFICO: "SIM" / "NAO"
extern QString vVersao;            // "v " and the four version numbers joined with dots
extern QString vIPMaquina;
extern QString vNomeMaquina;
extern QString vCNPJEmpresa;       // EMPRESA.Cpf_Cgc
extern int vTentativasConexao;     // failed steps of the current connection attempt

// --- Operator and screen -----------------------------------------------------
extern QString vCodFunc;
extern QString vNomeFunc;
extern QString vSenhaFunc;
extern QString vTela;              // tag of the screen in use, TELA of error rows
extern QString vPosicao;           // marker of the step under way, POSICAO_FONTE of error rows
extern QString vSQL;               // last statement built, logged with its failure
extern QString vModoMenu;          // "MENU" or "FPGTO"

// --- The sale on screen --------------------------------------------------------
extern QString vOperacao;
extern QString vDAVAberto;         // "Aberto" while an open DAV taken over is on screen
extern int vNumDAV;
extern QString vNumeroDAV;         // NDOC of error rows: its first 10 characters
extern QString vCodigoProduto;
extern QString vPeso;
extern int vChamadaBalanca;
extern text::Currency vPrecoBalanca;
extern QString vNumSerie;
extern QString vTipoSupriSang;     // "AB", "SU", "SA" or "NSERIE"
extern int vQtdeDiasBloqueio;
extern int vClienteBloqueado;
extern QString vCodClienteSituacao;
extern QString vClienteLiberado;   // "S" held, "N" released
extern int vIdLiberacao;
extern QString vCodUsuLiberacao;
extern QString vNomeUsuLiberacao;
extern QString vDataBusca;         // "dd/mm/yyyy"

// --- Prices typed in the quantity and price dialog -----------------------------
extern QString vPrecoTabela;
extern QString vPrecoPromocao;
extern QString vDataIniPromocao;
extern QString vDataFimPromocao;
extern text::Currency vPrecoDigitado;
extern text::Currency vDescontoPerc;
extern text::Currency vDescPermitido;  // percent
extern text::Currency vQtdeItem;       // after a password release in the dialog
extern text::Currency vPrecoItem;

// --- Payment ---------------------------------------------------------------------
extern PaymentSplit vFormasPagto;
extern text::Currency vValorRecebido;
extern text::Currency vValorTroco;
extern text::Currency vValorDescAcresc;
extern text::Currency vValorContrec;
extern QString vCancelouPagto;     // "S" when the payment form was cancelled
extern int vValorPagtoDigitado;
extern QString vValorPix;
extern QString vPixPago;           // "N" / "S"
extern QString vOrigemTroca;       // "troca" while the exchange dialog uses the payment form
extern QString vPosicaoQRCodePix;  // "0" left, "1" right
extern QString vDescrControle;     // payment-method name of the payment group being written

// --- Order pad ticket ---------------------------------------------------------------
extern QString vComandaTipo;       // "M" table, "E" delivery
extern QString vComandaCliente;
extern QString vComandaEndereco;
extern QString vComandaTelefone;
extern QString vComandaObs;

// --- Printing and devices -------------------------------------------------------------
extern QString vImpMemo;           // "S" / "N"
extern QString vModeloImpressora;
extern QString vPortaImpressora;
extern int vItemImpressao;

// --- Further shared values ---------------------------------------------------------
extern QString vAguardandoSenha;   // "S" until the first login
extern QString vAcaoSenha;         // "SAIR_DAV" or "CANCELAR_DAV"
extern QString vCodUsuario;
extern QString vNomeUsuario;
extern QString vCodVendedorPDV;
extern QString vCargoFunc;
extern QString vDataAbertura;
extern QString vVisualizarImp;     // VISUALIZAR_IMP of CONTROLE.INI, read by the cash dialog
extern QString vDataFechamento;
extern QString vIdMultEmp;
extern QString vNomeFantasia;
extern QString vLayoutDAV;         // "ITENS" or "CAB"
extern QString vModeloEtiqueta;
extern QString vTrabDescDav;
extern text::Currency vPercDescDAV;
extern QString vDigitarSenhaFunc;
extern QString vUsarIndiceFinanceiro;
extern QString vUsarMarkup;
extern QString vFormacaoPreco;     // "SEBRAE", "SEBRAE_2", "COMUM"
extern int vDiasPrazo;
extern text::Currency vLimiteSaque;
extern QString vFechaDAVCaixa;
extern QString vHabilComanda;
extern QString vDescontoClienteAtivo;
extern QString vCodigoDigitado;
extern text::Currency vQtdeInformada;
extern text::Currency vQuantidadeItem;
extern text::Currency vTotalItem;
extern text::Currency vDescontoItem;   // percent
extern text::Currency vEstoqueItem;
extern text::Currency vDescontoValor;
extern text::Currency vPrecoUnitario;
extern QString vPromocaoAplicada;  // "S" / "N"
extern QString vProdutoPesado;     // "SIM": sold by weight
extern text::Currency vDescontoCliente;  // percent
extern QString vFatorIndice;       // number text with a decimal comma
extern QString vPrecoLiberado;     // "S" / "N"
extern int vLinhaLiberacao;
extern QString vListaCodigos;      // codes separated by three blanks
extern int vBuscaCodigo;
extern int vBuscaTexto;
extern QString vCampoItem;         // field of the item panel being confirmed
extern int vErroItem;
extern int vItemPDV;
extern int vClienteRestricao;
extern QString vTelaRetorno;
extern QString vCodLocal;
extern QString vCodSetor;
extern text::Currency vSomaPrazo;
extern text::Currency vSomaCheque;
extern int vDescLiberado;
extern text::Currency vPercCalculado;  // percent
extern QString vStatusDAV;         // "ABERTO" / "FECHADO"
extern int vNDAVFVenda;
extern QString vNumComanda;
extern int vLinha;
extern int vNRegParcela;

// Every variable above back to empty / zero; vFormasPagto without entries.
void resetState();

}  // namespace dav
