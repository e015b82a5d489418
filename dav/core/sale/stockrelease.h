#pragma once
// The two guards beside the item entry of the order layout: the stock rules
// (a warning, or a block, for a quantity above the stock on hand) and the
// supervisor's release of a lowered price or an excessive discount
// (PWSUPER.SAltPrecoTelaVendar). The rules read their switches and the stock
// from the database each time and show their own messages.

#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

#include <exception>

namespace dav {

class TDM_NEW;

// The entry steps that run stock rules, each with its own set.
enum class StockStep {
    CompletedAtOnce,  // a row completed from a barcode: global block, then the warning
    Quantity,         // the quantity confirmed: warning, per-product block, global block
    Discount,         // the discount confirmed: per-product block
};

struct StockCheck {
    enum class Verdict {
        Pass,             // the step goes on (a warning may have been shown)
        Blocked,          // "Bloqueado venda ..." was shown: the step ends
        InvalidQuantity,  // "Valor da quantidade inválido..." was shown: the quantity is
                          // emptied, `error` goes to the central handler and the step ends
    };
    Verdict verdict = Verdict::Pass;
    bool globalBlock = false;  // Blocked by DAV_EST_BLOQ rather than by the product's own block
    std::exception_ptr error;
};

// The rules of `step` for the product and the quantity text (dots removed,
// decimal comma). None applies to the operations "Devolução" and
// "Orçamento"; kits are the caller's to skip. The warning takes the stock
// from vEstoqueItem when it is not 0.
StockCheck checkStock(TDM_NEW &dm, StockStep step, const QString &codigo, const QString &quantidade);

// VerificarEstoqueItens("PEDIDO"): whether a row of the order grid asks for
// more than its product's stock, each row alone; the codes of those rows,
// each followed by three blanks, go to vListaCodigos. Rows without a
// quantity are skipped. Shows its progress in the status window.
bool VerificarEstoqueItens(TDM_NEW &dm, const TextGrid &grid);

// Whether `typed` (blanks around dropped) is the release password
// PWSUPER.SAltPrecoTelaVendar of the first row. No row, or an empty stored
// password, releases nothing. A failed read throws.
bool releasePasswordMatches(TDM_NEW &dm, const QString &typed);
// The price a refused release puts back: the product's promotion running
// today as "####0.00" (vPrecoTabela then holds it as "####0.000"), else its
// list price. vPrecoPromocao becomes the promotion price ("0" for none).
QString refusedReleasePrice(TDM_NEW &dm, const QString &codigo);

}  // namespace dav
