#pragma once
// Process-wide state of the DAV program: the connection, the machine and
// the company's settings that the start loads with it. Only the GUI thread
// touches these; resetState() (state.h) empties them.

#include "platform/text/currency.h"

#include <QString>

namespace dav {

// --- Connection and program -------------------------------------------------
extern QString vParamBanco;        // first command-line parameter: the connection
extern QString vParamSenha;        // second one: text for the entry password field
extern QString vConexao;           // connection in use: "host:path" or a local path
extern QString vModeloDAV;         // "PEDIDO" (order grid) or "PDV" (barcode grid)
extern QString vVersao;            // "v " and the four version numbers joined with dots
extern QString vIPMaquina;
extern QString vNomeMaquina;
extern QString vCNPJEmpresa;       // EMPRESA.Cpf_Cgc
extern int vTentativasConexao;     // failed steps of the current connection attempt
extern QString vIdMultEmp;
extern QString vNomeFantasia;

// --- Company settings ----------------------------------------------------------
extern QString vLayoutDAV;         // "ITENS" or "CAB"
extern QString vModeloEtiqueta;
extern QString vTrabDescDav;
extern text::Currency vPercDescDAV;
extern QString vDigitarSenhaFunc;
extern QString vUsarIndiceFinanceiro;
extern QString vUsarMarkup;
extern QString vFormacaoPreco;     // "SEBRAE", "SEBRAE_2", "COMUM"
extern int vDiasPrazo;
extern int vQtdeDiasBloqueio;
extern text::Currency vLimiteSaque;
extern QString vFechaDAVCaixa;
extern QString vHabilComanda;
extern QString vDescontoClienteAtivo;

}  // namespace dav
