#pragma once
// The steps of the item entry of the order layout, over the order grid's
// cells: identifying the product from what the seller typed (scale label,
// quantity prefix, auxiliary code, barcode, code or search text), filling
// the row with it, and confirming the quantity, the unit price and the
// discount. Each step reads its switches and prices from the database, sets
// the process-wide values of the item and says how the entry goes on; the
// window moves the cursor, opens the dialogs and refreshes the totals.
//
// The item panel and the PDV grid identify products through the same
// identifyProduct, with their own CodeEntryRules.

#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/products/scalelabel.h"
#include "dav/core/sale/textgrid.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// A text typed with a quantity before "*" as the entries read it: every
// "." becomes "," and a text starting with "," gets a "0" before it.
QString prefixedText(const QString &text);

// A quantity typed before "*" and the text the entry looks up.
struct QuantityPrefix {
    QString text;
    text::Currency quantity;  // 0: none given
};
// At the first "*": every "." becomes "," (a leading "," gets a "0"), the
// number before it is the quantity and at most 20 characters after it the
// code; a text starting with a digit and a quantity above 0 becomes that
// code written as 13 digits, a barcode. A text without "*" passes as it is.
// Throws text::ConversionError when the quantity or the code is no number.
QuantityPrefix readQuantityPrefix(const QString &text);

// How an entry path identifies products.
struct CodeEntryRules {
    LabelEntry labels = LabelEntry::OrderGrid;
    bool auxiliaryTable = false;     // HABIL_TABELA_PRECO "SIM": auxiliary codes first
    bool barcodeForNumbers = false;  // HAB_CBMOD_PEDIDO "SIM": every number is a 13-digit barcode
    ProductTextSearch textSearch = ProductTextSearch::Contains;
};
// The rules of the order grid's code cell, from the switches.
CodeEntryRules orderGridCodeRules(TDM_NEW &dm);

struct CodeEntry {
    enum class Outcome {
        Stopped,          // a label without product (its message was shown) or no layout: nothing more
        LabelFailed,      // the label cannot become an entry: `error` to the central handler, the text stays
        PrefixFailed,     // the quantity prefix is no number: the text is emptied, `error` to the handler
        LookupFailed,     // a look-up or conversion failed: `error` to the central handler
        Auxiliary,        // `auxiliary`: an auxiliary code with its fixed price
        Barcode,          // `product` found by barcode
        BarcodeNotFound,  // "Produto não encontrado!"
        Code,             // `product` found by code (vBuscaCodigo 1)
        CodeNotFound,
        TextHits,         // `hits` of the text search (vBuscaTexto 1)
        TextNotFound,     // "Nenhum produto encontrado!"
    };
    Outcome outcome = Outcome::Stopped;
    bool labelDecoded = false;
    std::optional<ProductRecord> product;
    std::optional<AuxiliaryItem> auxiliary;
    ProductHits hits;
    std::exception_ptr error;
};

// The code entry of what the seller typed (`typed`, as in the cell): sets
// vChamadaBalanca (0), vCodigoDigitado (the text looked up), vQtdeInformada,
// vBuscaCodigo and vBuscaTexto. The label's message is shown here; the
// other messages are the caller's. A text search is made with `typed` in
// capitals. The auxiliary table is asked for every text but a decoded label.
// A text longer than any code or description names no product.
CodeEntry identifyProduct(TDM_NEW &dm, const QString &typed, const CodeEntryRules &rules);

// Fills `row` with an auxiliary code: its product, its fixed price and "LB";
// the quantity is left for the seller. Sets vPrecoTabela, vPrecoPromocao and
// vPrecoUnitario.
void fillAuxiliaryRow(TextGrid &grid, int row, const AuxiliaryItem &item);

// Fills `row` with the product, the quantity (vQtdeInformada, else 1), its
// price for that quantity and the row total: a row completed at once. Sets
// the promotion dates, vEstoqueItem, vPrecoTabela, vPrecoPromocao,
// vQuantidadeItem and vPrecoUnitario. Answers the price engine's quote (a
// promotion put "0" into the discount).
PriceQuote fillRowComplete(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product);
// Fills `row` with the product and its price at no quantity, for the seller
// to type the quantity; a product whose description may be changed gets "!"
// before it and its list price. Sets the promotion dates, vEstoqueItem,
// vPrecoTabela and vPrecoPromocao.
PriceQuote fillRowForQuantity(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product);
// The confirmed weight `peso` as the row's quantity, and its total (vTotalItem).
void applyWeight(TextGrid &grid, int row, const QString &peso);
// A weighing of a reference product: the row gets its code, description,
// the weight, its price and the total (vTotalItem).
void fillWeighedRow(TextGrid &grid, int row, const QString &codigo, const QString &descricao, const QString &peso,
                    text::Currency preco);

// The quantity column confirmed: a "." in it becomes ",", and unless the
// price is fixed ("LB") the unit price follows the quantity.
PriceQuote confirmQuantityText(TDM_NEW &dm, TextGrid &grid, int row);
// "Quantidade é obrigatório e tem que ser maior que 0!"
extern const QString kQuantidadeObrigatoria;
// A quantity below zero outside a return (vOperacao "Devolução"): it would
// lower the total and put units back in stock with no return. Every entry
// path refuses it with kQuantidadeObrigatoria.
bool negativeOutsideReturn(text::Currency quantidade);

// The quantity confirmed for a product (the order grid's quantity column, the
// item panel's quantity field).
struct QuantityStep {
    enum class Outcome {
        Refused,          // "Quantidade maior que 12 digitos, VERIFIQUE!" or "Quantidade é obrigatório..." was shown
        Blocked,          // a stock block was shown (`globalBlock`: the one of DAV_EST_BLOQ)
        InvalidQuantity,  // "Valor da quantidade inválido...": the quantity is emptied, `error` to the handler
        Accepted,
    };
    Outcome outcome = Outcome::Accepted;
    bool stockChecked = false;  // a quantity other than "0" of a product that is no kit
    bool globalBlock = false;
    std::exception_ptr error;
};
// A text of 13 characters or more is refused, and so is "0" unless
// `supermercado` (DAV_SUPERMEC, the layout "PDV"), and a quantity that is
// negativeOutsideReturn. Any other quantity sets vDescPermitido and, unless the
// product is a kit, runs the stock rules of the quantity step and clears
// vEstoqueItem.
QuantityStep checkQuantity(TDM_NEW &dm, const QString &codigo, const QString &quantidade, bool supermercado);

// How a row's total came out.
enum class RowTotalOutcome {
    Written,
    Unreadable,  // the quantity or the price is no number: nothing written
    TooLarge,    // the total does not fit the money type: nothing written
};
// Recalcular: the row total from quantity, price and (when the discount
// column counts) discount; the discount counts only within vDescPermitido or
// on a fixed price. Sets vDescontoItem, vQuantidadeItem and vPrecoUnitario.
RowTotalOutcome recalcularRow(TextGrid &grid, int row, bool colunaDesconto);

// A unit price typed for a product, judged against `reference`, the price
// the entry offered. Not below it, it stands. Below it, a promotion running
// today replaces it (vPrecoDigitado 0); otherwise vPrecoTabela becomes the
// price for the quantity, vDescPermitido the permitted discount, and
// vPrecoDigitado, vDescontoValor and vDescontoPerc describe the reduction:
// without ACEITAR_PV_MENOR "SIM" any reduction goes to the supervisor, with
// it one beyond the permitted discount does, after `excessWarning`.
struct TypedPrice {
    enum class Outcome { NotLowered, Promotion, Release, Accepted };
    Outcome outcome = Outcome::NotLowered;
    text::Currency promotion;  // Promotion: the price that replaces the typed one
    text::Currency lista;      // Release, Accepted: the price for the quantity
};
TypedPrice judgeTypedPrice(TDM_NEW &dm, const QString &codigo, text::Currency reference, text::Currency typed,
                           const QString &quantidade, const QString &codCliente,
                           const std::function<void()> &excessWarning);

// The price column confirmed.
struct PriceStep {
    enum class Outcome {
        Refused,    // empty or zero: "Valor unitário é obrigatório..." was shown
        Failed,     // the text is no number: `error` to the central handler
        Promotion,  // a lowered price gave way to the promotion running today
        Release,    // the lowered price needs the supervisor (any message was shown)
        Accepted,   // the price stands (lowered within the permitted discount, or not lowered)
    };
    Outcome outcome = Outcome::Accepted;
    std::exception_ptr error;
};
// Confirms the price typed into `row` against vPrecoTabela (the list price of
// the row's product): a lower price is replaced by a promotion running today,
// else accepted within the permitted discount (ACEITAR_PV_MENOR) as a lower
// price or as a discount percent (COLOC_PERC_DESC), else sent to the
// supervisor. `supermercado`: a price of 0 is accepted (DAV_SUPERMEC, PDV).
// `everyLowerPriceReleased` (the item panel): any price below vPrecoTabela
// goes to the supervisor, promotion and permitted discount aside.
PriceStep confirmTypedPrice(TDM_NEW &dm, TextGrid &grid, int row, const QString &codCliente, bool supermercado,
                            bool everyLowerPriceReleased = false);

// The discount column confirmed.
struct DiscountStep {
    enum class Outcome {
        Done,             // the total is written (or there was nothing to total)
        Blocked,          // the per-product stock block stopped it
        InvalidQuantity,  // the stock rule refused the quantity: `error` to the handler
        Unreadable,       // "Confira a quantidade e o preço unitário deste item!" was shown (also for a
                          // total beyond the money type, whose stale total is emptied)
        Release,          // above the permitted discount without a release: the box was shown
    };
    Outcome outcome = Outcome::Done;
    std::exception_ptr error;
};
// The per-product stock block, then the row total with the discount typed,
// unless it exceeds the permitted one without a release. With
// `promotionRefusesDiscount` (the item panel) a discount typed for a product
// priced at its promotion is refused with its box and emptied, and the row
// is totalled without it.
DiscountStep confirmDiscount(TDM_NEW &dm, TextGrid &grid, int row, bool colunaDesconto, const QString &codCliente,
                             bool promotionRefusesDiscount = false);

}  // namespace dav
