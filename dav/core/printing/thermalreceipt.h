#pragma once
// The thermal DAV receipt (Cupom_autentic_MEMO): a 48-column receipt of one
// DAV for the receipt printer, printed once per copy of the authenticating
// branch. Around it, per copy, the order ticket before it (IMP_COMANDA_CHAP
// "SIM") and the debit receipt and the instalment notes after it.

#include "platform/print/poscommands.h"

#include <QDateTime>
#include <QString>

namespace dav {

struct LoadedDav;

// The order pad's ticket as it was last written (vComanda*).
struct OrderPadTicket {
    QString cliente;
    QString endereco;
    QString telefone;
    QString tipo;  // "M" table, "E" delivery, empty before the first order pad
    QString obs;
};

// What the receipt takes besides the DAV.
struct ThermalReceiptOptions {
    QDateTime printedAt;           // "Data Imp."
    bool davOferta = false;        // CONFTELA DAV_OFERTA: items sold below the list price marked "[OFERTA]"
    bool davImpCod = false;        // CONFTELA DAV_IMPCOD: the product code before the description
    bool habilComanda = false;     // vHabilComanda "SIM": order-pad receipts
    OrderPadTicket comanda;
};

// The receipt's lines, ending with the drawer and full-cut commands. Instalments
// are listed inside it when EMPRESA.ImprimirCupomParcelas is "NAO".
print::PosLines davReceiptLines(const LoadedDav &dav, const ThermalReceiptOptions &options);

}  // namespace dav
