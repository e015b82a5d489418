#pragma once
// What the credit checks and the customer status screen both read and
// write: a customer's held cheques and receivables, and the lines in which
// the findings are listed.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace dav {

class TDM_NEW;

// A line of 97 underscores after each finding.
extern const QString kSeparador;
// The heading of the cheque lines.
extern const QString kCabecalhoCheques;

// An amount as the findings show it: "#####0.00" right-aligned in 10
// characters (a longer text keeps its last 10).
QString valorAlinhado(text::Currency valor);

// A dated line of the lists: the date, 10 blanks, the amount (valorAlinhado),
// 10 blanks and `resto`.
QString linhaDatada(const QDate &data, text::Currency valor, const QString &resto);

// A CHEQUE_PRE row whose MARCAR is NULL (a held cheque).
struct ChequePendente {
    QDate vencimento;  // null when not set
    text::Currency valor;
    QString situacao;
};
// The customer's held cheques by due date. Failures throw.
std::vector<ChequePendente> chequesPendentes(TDM_NEW &dm, int codcli);
// The summary ("- Qtde de cheque-Pré: " ...), the heading, one line per
// cheque and the separator; nothing without cheques.
QStringList linhasCheques(const std::vector<ChequePendente> &cheques);

// The sum of VALOR over all the customer's CONTREC rows (0 without any).
// Failures throw.
text::Currency somaContrec(TDM_NEW &dm, int codcli);

// A CONTREC row whose PREVBAIXA is NULL, with its due date.
struct ContaAberta {
    QDate vencimento;
    text::Currency valor;
};
// The customer's open receivables that have a due date, by due date.
// Failures throw.
std::vector<ContaAberta> contasAbertas(TDM_NEW &dm, int codcli);

// "- Limite de Compras R$ " + the limit in its shortest form + 10 blanks +
// `rotuloTotal` + total + 10 blanks + "Total excedido: " + excess.
QString linhaLimite(text::Currency limite, const QString &rotuloTotal, text::Currency total,
                    text::Currency excedido);

}  // namespace dav
