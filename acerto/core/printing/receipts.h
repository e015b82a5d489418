#pragma once
// The prints of the settlement form's result panels, from the Settlement the
// form handed to the writes and the number they drew: the receipt of a full
// settlement or a part payment (thermal or page, as EMPRESA chooses), the
// refinancing receipt and the payment booklet. None of them changes the
// database but for an error row.
//
// A print that finally fails writes an error row and shows "Não foi possível
// imprimir: " and the reason: Acerto has no reprint, so the operator must
// know the customer left without paper.

#include "acerto/core/printing/printer.h"
#include "acerto/core/printing/receiptdata.h"
#include "acerto/core/settlement/settlement.h"

#include <QString>

namespace acerto {

class TDM;

// "Imprimir Recibo": the receipt of settlement `numero`, written from
// `acerto` in mode Q or D (F prints no receipt here). Never throws.
void imprimirRecibo(TDM &dm, const Settlement &acerto, int numero);

// A full settlement: thermal when the company asks for it, else the page
// followed by the drawer opening. Throws on failure.
void ImprimeQuitar(TDM &dm, const ReciboAcerto &recibo, const EmpresaImpressora &empresa);
// A part payment on a page, then the drawer opening. Throws on failure.
void ImprimeDeuPorConta(TDM &dm, const ReciboAcerto &recibo);
// A part payment on the thermal printer; a printer that cannot be used
// prints the page form instead. An empty Conf.ini model prints nothing but
// the notice that the printer is not configured. Throws when the page
// form fails as well.
void ImprimeDeuPorConta_Autenticadora(TDM &dm, const ReciboAcerto &recibo, const EmpresaImpressora &empresa);

// "Imprimir Negociação": the refinancing receipt of `acerto` (mode F).
// Answers whether it printed.
bool ImprimeNegociacao(TDM &dm, const Settlement &acerto);

// "Gerar Carnê": the booklet of the refinancing `acerto`; `fatura` is layout
// B's invoice text. Answers whether the job reached its preview.
bool GerarCarne(TDM &dm, const Settlement &acerto, const QString &fatura);

}  // namespace acerto
