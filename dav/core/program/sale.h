#pragma once
// Process-wide state of the DAV program: the sale on screen, the item being
// entered and the order pad's ticket. Only the GUI thread touches these;
// resetState() (state.h) empties them.
//
// Amounts, quantities and percents are held as text::Currency, so that no
// amount passes through a double.

#include "platform/text/currency.h"

#include <QString>

namespace dav {

// --- The sale on screen --------------------------------------------------------
extern QString vOperacao;
extern QString vDAVAberto;         // "Aberto" while an open DAV taken over is on screen
extern int vNumDAV;
extern QString vNumeroDAV;         // NDOC of error rows: its first 10 characters
extern QString vStatusDAV;         // "ABERTO" / "FECHADO"
extern int vNDAVFVenda;
extern QString vStatusDAVAssumida;  // MOV.STATUS of the DAV taken over, as it was read: the save replaces it only while it still is
extern QString vDataBusca;         // "dd/mm/yyyy"
extern int vLinha;

// --- Customer and releases -------------------------------------------------------
extern int vClienteBloqueado;
extern QString vCodClienteSituacao;
extern QString vClienteLiberado;   // "S" held, "N" released
extern int vClienteRestricao;
extern int vIdLiberacao;
extern QString vCodUsuLiberacao;
extern QString vNomeUsuLiberacao;
extern QString vPrecoLiberado;     // "S" / "N"
extern int vLinhaLiberacao;
extern int vDescLiberado;
extern text::Currency vDescontoCliente;  // percent

// --- The item being entered ----------------------------------------------------------
extern QString vCodigoProduto;
extern QString vCodigoDigitado;
extern QString vPeso;
extern int vChamadaBalanca;
extern text::Currency vPrecoBalanca;
extern QString vNumSerie;
extern text::Currency vQtdeInformada;
extern text::Currency vQuantidadeItem;
extern text::Currency vTotalItem;
extern text::Currency vDescontoItem;   // percent
extern text::Currency vEstoqueItem;
extern text::Currency vDescontoValor;
extern text::Currency vPrecoUnitario;
extern QString vPromocaoAplicada;  // "S" / "N"
extern QString vProdutoPesado;     // "SIM": sold by weight
extern QString vFatorIndice;       // number text with a decimal comma
extern QString vListaCodigos;      // codes separated by three blanks
extern int vBuscaCodigo;
extern int vBuscaTexto;
extern QString vCampoItem;         // field of the item panel being confirmed
extern int vErroItem;
extern int vItemPDV;
extern QString vCodLocal;
extern QString vCodSetor;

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

// --- Order pad ticket ---------------------------------------------------------------
extern QString vNumComanda;
extern QString vComandaTipo;       // "M" table, "E" delivery
extern QString vComandaCliente;
extern QString vComandaEndereco;
extern QString vComandaTelefone;
extern QString vComandaObs;

}  // namespace dav
