#pragma once
// Process-wide state of the DAV program: the logged-in operator, the cash
// register's state and the screen in use. Only the GUI thread touches
// these; resetState() (state.h) empties them.

#include <QString>

namespace dav {

// --- Operator --------------------------------------------------------------------
extern QString vCodFunc;
extern QString vNomeFunc;
extern QString vSenhaFunc;
extern QString vCodUsuario;
extern QString vNomeUsuario;
extern QString vCodVendedorPDV;
extern QString vCargoFunc;
extern QString vAguardandoSenha;   // "S" until the first login
extern QString vAcaoSenha;         // "SAIR_DAV" or "CANCELAR_DAV"

// --- Cash register -----------------------------------------------------------------
extern QString vDataAbertura;
extern QString vDataFechamento;
extern QString vTipoSupriSang;     // "AB", "SU", "SA" or "NSERIE"

// --- Screen --------------------------------------------------------------------------
extern QString vTela;              // tag of the screen in use, TELA of error rows
extern QString vTelaRetorno;
extern QString vPosicao;           // marker of the step under way, POSICAO_FONTE of error rows
extern QString vSQL;               // last statement built, logged with its failure
extern QString vModoMenu;          // "MENU" or "FPGTO"

}  // namespace dav
