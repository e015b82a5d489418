#pragma once
// The cash movements of the logged-in operator that are not sales: the
// opening float of the day, supplies and withdrawals. Each is one SUPRI_SANG
// row; an opening also stamps the operator's opening date and time into the
// cash-desk state file CONTROLE.INI, which the login reads to decide whether
// the operator's register is open today.

#include "platform/text/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace dav {

class TDM_NEW;

// What the cash dialog is opened for, from vTipoSupriSang.
enum class CashMode {
    Abertura,     // "AB": the opening float
    Suprimento,   // "SU": money put into the drawer
    Sangria,      // "SA": money taken out
    NumeroSerie,  // "NSERIE": picking a serial number of a product
};
// nullopt for any other text.
std::optional<CashMode> cashModeOf(const QString &tipoSupriSang);

// --- CONTROLE.INI (sections and path in caixa.h) ----------------------------------
// NCAIXA and VISUALIZAR_IMP of the company's cash desk (vCNPJEmpresa), each
// written "0" respectively "N" first when it reads empty. Throws ini::IniError.
struct CashDeskKeys {
    QString nCaixa;
    QString visualizarImp;
};
CashDeskKeys seedCashDeskKeys();

// Whether the cash desk's number must be set before money moves through it:
// where the cash desk closes the counter's sales (CONFTELA T_FECH_DAV_CAIXA).
bool registerNumberRequired(TDM_NEW &dm);
// Whether the cash desk lacks the number it needs ("0" as seeded).
bool registerNumberMissing(bool required, const QString &nCaixa);

// Marks the logged-in operator's register open: DATA_ABERTURA and
// HORA_ABERTURA of `moment` as the login compares them ("dd/mm/yyyy",
// "hh:mm:ss"). Throws ini::IniError.
void recordOpening(const QDateTime &moment);

// --- SUPRI_SANG -----------------------------------------------------------------
struct CashMovement {
    QDate data;
    QTime hora;
    int codFunc = 0;
    int codCaixa = 0;
    QString tipo;  // "SUPRIMENTO" or "SANGRIA"
    text::Currency valor;
    QString historico;
};

// TIPO_SUPRI_SANG of a mode: the opening float is stored as a supply.
QString movementKind(CashMode mode);
// HISTORICO of an opening.
extern const QString kHistoricoAbertura;  // "ABERTURA DE CAIXA"

// Inserts the row with ID one above the table's highest and answers that ID.
// Two desks that pick the same ID at the same moment: the loser draws again.
// Throws on a database failure.
int insertCashMovement(TDM_NEW &dm, const CashMovement &movement);

// A movement of `mode` recorded: its row, and for an opening then the
// register's stamp at `stamped`. The row comes first: a register whose
// opening float was not recorded must not count as open. Throws on a
// database or CONTROLE.INI failure.
void recordCashMovement(TDM_NEW &dm, CashMode mode, const CashMovement &movement, const QDateTime &stamped);

// --- Amount rules -----------------------------------------------------------------
// The largest amount of one movement. The cash reports add many movements up
// in one sum, which stays exact (and within what the sum's type holds) only
// while each of them is bounded.
extern const text::Currency kMaxCashAmount;  // 9.999.999.999,99

// The amount typed for `mode`: a decimal comma, dots only where they group
// thousands ("1.000,00"), at most two decimals and at most kMaxCashAmount.
// It must be above 0, except an opening float, which may be 0, and a
// withdrawal of 0, which confirmWithdrawal refuses with its own text.
// nullopt when the text is refused ("Valor inválido,VERIFIQUE!").
std::optional<text::Currency> cashAmount(CashMode mode, const QString &typed);

// The limits of a withdrawal, asked and refused through the dialogs: above
// 10.000,00 the operator confirms it; above 1.000.000.000,00 it is refused
// (after the question), as is a withdrawal of zero. True when it may be recorded.
bool confirmWithdrawal(text::Currency amount);

}  // namespace dav
