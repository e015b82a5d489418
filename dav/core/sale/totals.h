#pragma once
// The totals of the sale on screen, over the grid of either layout: the list
// total, the cash total with the cash-discount texts and the term total raised
// by the financial index, and the revision pass that checks and recomputes
// every row of the order grid before the sale goes to the closing tab. The
// results say what the window shows; the window writes its labels.

#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

#include <functional>
#include <optional>

namespace dav {

class TDM_NEW;

// BuscaValorTotal: the sum of the row totals. "PEDIDO": column 5 of the
// order grid; "PDV": column 5 of the PDV grid after its item numbers
// (column 0) were rewritten, which also sets vModeloDAV; any other layout 0.
// A total that is no number throws text::ConversionError.
text::Currency BuscaValorTotal(TextGrid &grid, const QString &Modelo_DAV);

// What the cash total reads from the window.
struct CashTotalInputs {
    QString qtdePgto;    // the closing tab's payment count EDQtdePgto
    QString codCliente;  // the items tab's customer code EDCodcli
};

// What the cash total leaves for the window.
struct CashTotal {
    text::Currency total;
    // "R$ " and the cash discount (Label121, Label125), and its percentage
    // with "%" (Label123, Label126); only when a row with a code was totalled.
    std::optional<QString> descontoValor;
    std::optional<QString> descontoPerc;
    // LBTotalPrazo: the term total, only with the financial index in use and
    // an INDICE row above 0 for the payment count.
    std::optional<QString> totalPrazo;
};

// The permitted discount of a product for the cash total; Buscar_DescPermit
// unless a caller already holds it.
using PermittedDiscount = std::function<text::Currency(const QString &codigo)>;

// INDICE of the payment count; none for a count that is no whole number or
// without an INDICE row. Failures throw.
std::optional<text::Currency> indiceOf(TDM_NEW &dm, const QString &qtdePgto);
// The financial index as the text vFatorIndice holds: 1 + INDICE/100.
QString fatorIndice(text::Currency indice);

// BuscaValorTotalAVista: the sum of the row amounts, each less its product's
// permitted discount. "PEDIDO" also works out the cash-discount texts, the
// financial index vFatorIndice of the payment count (an empty or non-numeric
// count has none) and the term total: the quantities × base unit prices
// (column 8; a row without one counts its own unit price), raised by the
// index. Sets vPrecoUnitario and vDescPermitido. Each row's amount is taken
// as its two-decimal text, as the window shows it.
CashTotal BuscaValorTotalAVista(TDM_NEW &dm, TextGrid &grid, const QString &Modelo_DAV, const CashTotalInputs &in,
                                const PermittedDiscount &permitted = {});

// The footer of the items tab after a pass: list and cash totals.
struct FooterTotals {
    text::Currency total;
    CashTotal cash;
};

struct RevisionInputs {
    bool colunaDesconto = true;  // the form's COLUNA_DESCONTO is "SIM"
    CashTotalInputs cash;
};

struct RevisionResult {
    bool ok = true;
    // A row stopped the pass with its message (the row and column to go to
    // are below); otherwise a discount outside its group's list may have
    // made the pass false (its codes are in vListaCodigos).
    bool stopped = false;
    int row = 0;
    int column = 1;
    FooterTotals footer;
};

// Revisar_Valores: removes the rows without a description, refuses a row
// without total or quantity, or whose total does not fit the money type
// ("Erro no item n VERIFIQUE!"), and a product whose
// summed quantity exceeds its stock where the stock block applies, recomputes
// each row's total, and with HB_TAB_DESC "SIM" checks each discount against
// the product group's list. Shows its progress in the status window and
// works out the footer once, when it ends or stops.
RevisionResult Revisar_Valores(TDM_NEW &dm, TextGrid &grid, const RevisionInputs &in);

}  // namespace dav
