#pragma once
// Scale-label barcodes: 13 digits starting with "2" printed by the shop's
// scale, holding the scale's product code and, in most layouts, the value of
// the weighed portion. Which digits mean what is the company's layout text
// (EMPRESA.MODELO_ESTIQ_BALANCA, held in vModeloEtiqueta). A decoded label
// becomes an ordinary quantity-prefixed entry: quantity, "*", scale code.

#include "dav/core/pricing/pricing.h"
#include "platform/text/currency.h"

#include <QString>

#include <stdexcept>

namespace dav {

class TDM_NEW;

// The three item entries that read labels; each knows some of the layouts.
enum class LabelEntry {
    OrderGrid,  // code cell of StringGridItem: layouts 1, 2, 3
    ItemPanel,  // code field of the item panel: layouts 1, 2
    PdvGrid,    // code field of the PDV grid: layouts 1, 2, 4, 5
};

// Where a layout keeps its digits: 1-based first position and length.
struct LabelLayout {
    int number = 0;  // 1..5; 0: the layout text names no layout this entry knows
    int codeStart = 0;
    int codeLength = 0;
    int valueStart = 0;  // 0: the label carries no value (quantity 1)
    int valueLength = 0;
};

// The layout `entry` reads labels with under `layoutText`.
LabelLayout labelLayout(const QString &layoutText, LabelEntry entry);

// Whether `text` is taken as a label on `entry`: it starts with "2", holds
// no "*" and has at least 8 characters (order grid), 6 (item panel) or
// exactly 13 (PDV grid; that entry also asks that the barcode's product, if
// any, is sold by "KG", which is its own check).
bool isScaleLabel(const QString &text, LabelEntry entry);

// A label that cannot become an entry: its digits do not convert, the
// product's unit price is 0, or the quantity cannot be written as the
// entry's quantity prefix. The central error handler reports it; the cell
// keeps the label.
class ScaleLabelError : public std::runtime_error {
public:
    explicit ScaleLabelError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct DecodedLabel {
    enum class Outcome {
        NotALabel,  // not a label for this entry: the text goes on unchanged
        NoLayout,   // the layout text names no layout this entry knows: the entry stops silently
        NotFound,   // no product has the scale code: the message was shown, the entry stops
        Decoded,
    };
    Outcome outcome = Outcome::NotALabel;
    QString entryText;  // Decoded: "0,250*0000000001002"; otherwise the text as typed
    QString scaleCode;  // the scale code as 13 digits with leading zeros
    int productCode = 0;
    QString description;
    PriceQuote price;         // BuscarPV(product, "") with what the caller does with it
    text::Currency value;     // the label's value (layout 3: the unit price)
    text::Currency quantity;  // value / unit price, four decimals
};

// DecodificarEtiquetaBalanca: turns a label typed on `entry` into the entry
// text "quantity*scale code" with the product's description and price. A
// scale code without a product shows the information box and answers
// NotFound. Throws ScaleLabelError when the label cannot become an entry.
DecodedLabel DecodificarEtiquetaBalanca(TDM_NEW &dm, const QString &label, const QString &layoutText, LabelEntry entry);

}  // namespace dav
