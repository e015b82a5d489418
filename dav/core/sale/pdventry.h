#pragma once
// The entry of the PDV layout's barcode grid SG_PDV: what the cashier typed
// into the code field EDCodBarra and the quantity field EDQtde becomes a
// product, a quantity, a unit price and the grid row they give. Each
// function answers one decision of the entry; the window shows the panels
// and the dialogs, writes the fields and refreshes the totals.

#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// The columns of SG_PDV.
enum PdvColumn : int {
    PdvColItem = 0,  // item number, rewritten by every list total
    PdvColCodigo = 1,
    PdvColDescricao = 2,
    PdvColQtde = 3,
    PdvColVrUnit = 4,
    PdvColVrTotal = 5,
    PdvColLB = 6,  // "LB": the price confirmed in the quantity and price dialog is below the list price
};
inline constexpr int kPdvGridColumns = 8;

// The "*" prefix of the code field: the quantity before it and at most 20
// characters of code after it, the text read as the entries read a prefix
// (prefixedText). The quantity stands before the last "*", so that a second
// "*" leaves no number. Without "*" nothing is given. Throws
// text::ConversionError when the quantity is no number.
struct PdvPrefix {
    bool given = false;
    text::Currency quantity;
    QString code;
};
PdvPrefix readPdvPrefix(const QString &typed);
// Under VEND_UND_FRAC a product sold by "UN" or "UND" takes no fraction: for
// a `quantity` with decimals, the first 25 characters of the description of
// the product whose own barcode is `code` (as 13 digits) when it is sold so;
// nullopt when the quantity stands. Throws text::ConversionError for a code
// that is no number.
std::optional<QString> refusedFraction(TDM_NEW &dm, const QString &code, text::Currency quantity);

// A text whose second character is a letter is no code. Under PQ_DESAB_DAV
// ("PQ" switch) a "PQ" before a code asks for the quantity and price dialog.
struct PdvCodeText {
    QString text;  // what is looked up (without "PQ")
    bool quantityAndPrice = false;
    bool search = false;  // the text goes to the tab "Pesq. Produto PDV"
};
PdvCodeText classifyPdvText(const QString &typed, bool pqSwitch);

// The product of a code text with the quantity of EDQtde (0 counts as 1).
struct PdvLookup {
    enum class Outcome {
        Found,            // `product`, at `quantity`
        LabelNotFound,    // a scale label without product: its message was shown
        Stopped,          // a label under a layout text the PDV does not know: nothing more
        Failed,           // `error` to the central handler (a label that cannot become an entry)
        SplitFailed,      // the code is no number: `error` to the central handler
        LookupFailed,     // a look-up failed: `error` to the central handler with its reconnection
        BarcodeNotFound,  // "Produto não encontrado!" in the panel
        NotFound,         // code or list without product: "Nenhum produto encontrado!"
        List,             // `hits` for the floating product list
    };
    Outcome outcome = Outcome::Found;
    std::optional<ProductRecord> product;
    ProductHits hits;
    text::Currency quantity;
    std::exception_ptr error;
};
// A 13-digit text starting with "2" is a scale label (layouts 1, 2, 4, 5)
// when the product whose own barcode it is is sold by "KG", or there is none.
// A positive quantity always looks up a 13-digit barcode (a longer number
// keeps its last 13 digits), in BARRA and then the products' own barcodes;
// with a negative one a short code is the product code and a text opens the
// floating list of every active product.
PdvLookup identifyPdvProduct(TDM_NEW &dm, const QString &typed, text::Currency quantity);

// Sets vProdutoPesado (with HAB_BAL_KG "SIM" the product's own mark, else
// "SIM" or "NAO") and answers whether the entry weighs the product: not a
// code that looks like a label (a "2" and 7 characters or more), no
// quantity given with the code, and the product sold by "KG" (HAB_BAL_KG)
// or by weight.
bool pdvWeighs(const ProductRecord &product, const QString &typed, bool quantityWithCode, bool habBalKg);

// The quantity and price dialog's answer: "LB" when the price it left in
// vPrecoTabela is above the price confirmed, else empty.
QString pdvReleaseMark(text::Currency valor);

// What one item puts into its row.
struct PdvItem {
    text::Currency quantity;
    std::optional<text::Currency> dialogPrice;  // confirmed in the quantity and price dialog
    QString releaseMark;
};
// Fills `row`: vItemPDV, code, description, quantity, unit price (the
// dialog's price, else the price engine's for the quantity, which is the
// cost of a transfer at cost), total and mark. Sets the promotion dates,
// vPrecoTabela, vPrecoPromocao, vEstoqueItem, vQuantidadeItem and
// vPrecoUnitario.
void fillPdvRow(TDM_NEW &dm, TextGrid &grid, int row, const ProductRecord &product, const PdvItem &item);

// DeletaLinhaPDV: item `Linha` (1 for the first) removed, the rows below
// moving up and the empty entry row staying last; vItemPDV one lower.
// False, with nothing removed, for a number naming no item (0, the entry
// row or beyond).
bool removePdvItem(TextGrid &grid, int Linha);

}  // namespace dav
