#pragma once
// The credit checks before a sale with a term part, the 90-day purchase
// look-up they use, and the last-purchase stamp that a save leaves.

#include "dav/core/customer/customer.h"
#include "platform/text/currency.h"

#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

namespace dav {

class TDM_NEW;

// What the checks found, as the release dialog shows it.
struct CreditCheck {
    // The customer's fields of the dialog (an unknown or deactivated
    // customer leaves them empty and is checked as an empty record).
    Cliente cliente;
    // Its findings list, line by line.
    QStringList linhas;
    // At least one finding: vClienteRestricao.
    bool restricao = false;
    // A note overdue by more than EMPRESA.QtdeDiasBloqueio days: vClienteBloqueado.
    bool bloqueado = false;
    // The box to show when the customer bought nothing in 90 days; empty otherwise.
    QString aviso90Dias;
};

// Verificar_Cliente's checks of customer `codigoCliente` for a term part of
// `somaPrazo`, in their order, each run when its CONFTELA switch is "SIM":
// blocked or SPC, incomplete record, held cheques, credit limit, overdue
// notes, 90 days without a purchase. A "VIP" customer passes them all.
// With DETAL_DAV_SIT "SIM" each finding writes its detail lines; with "NAO"
// or empty only "- INFORME A GERENCIA!" closes a list with findings. Any
// failure throws: a check that cannot run has not passed. A code that is no
// whole number throws text::ConversionError.
CreditCheck verificarCliente(TDM_NEW &dm, const QString &codigoCliente, text::Currency somaPrazo);

// True when the customer has no MOV row dated from today minus 90 days up
// to today. Failures throw.
bool BuscarCompra90DIAS(TDM_NEW &dm, const QString &codcli);

// Stamps today as the customer's CLIENTES.DATACOMPRA in the caller's
// transaction (the second argument is not used); a sale without a customer
// stamps nobody. Sets vPosicao "POS4621". Failures throw, a code that is no
// number too.
void AtualizarDataCompra_Cliente(fb::Transaction &tx, const QString &codcli, const QString &datacompra);

}  // namespace dav
