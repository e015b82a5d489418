#pragma once
// The rules of the quantity and price dialog: the typed price judged against
// the product's price for the quantity (promotion, permitted discount,
// supervisor), the supervisor's release there, and the process-wide values
// the dialog works with, so that leaving it without "OK" changes none.

#include "platform/text/currency.h"

#include <QString>

namespace dav {

class TDM_NEW;

// A price text as the dialog reads it: under 8 characters every "." is the
// decimal comma, from 8 on every "." is a thousands separator.
QString dialogPriceText(const QString &text);

struct DialogPrice {
    enum class Outcome {
        Stands,   // not below the product's price, or lowered within the permitted discount
        Promotion,
        Release,  // the supervisor must release it (any message was shown)
    };
    Outcome outcome = Outcome::Stands;
    QString priceText;  // what the price field shows now
};
// Leaving the price field: vPrecoPromocao and vPrecoTabela (the price for
// `quantidade`) are read, and a lower price is judged. A price within the
// permitted discount shows, with three decimals, the product's price
// (COLOC_PERC_DESC not "NAO", the reduction then travelling in vDescontoPerc
// and vDescontoValor) or the typed one. Throws text::ConversionError for a
// price or quantity that is no number.
DialogPrice checkDialogPrice(TDM_NEW &dm, const QString &codigo, const QString &priceText,
                             const QString &quantidade, const QString &codCliente);

struct DialogRelease {
    enum class Outcome {
        Cancelled,  // empty password: the price for the quantity comes back
        Refused,    // "Senha não Confere. Verifique!": the promotion or list price comes back
        Released,   // vQtdeItem, vPrecoItem and vTotalItem hold the released item
    };
    Outcome outcome = Outcome::Cancelled;
    QString priceText;  // what the price field shows now
};
// Enter in the release field with `typed`, in capitals.
DialogRelease releaseDialogPrice(TDM_NEW &dm, const QString &codigo, const QString &typed,
                                 const QString &quantidade, const QString &priceText);

// The process-wide values the dialog may change, to put back when it is left
// without "OK".
class PriceDialogValues {
public:
    // Takes the values as they are now.
    PriceDialogValues();
    void restore() const;

private:
    QString precoTabela_, precoPromocao_, dataIniPromocao_, dataFimPromocao_, produtoPesado_, promocaoAplicada_;
    text::Currency precoDigitado_, descontoValor_, descontoPerc_, descPermitido_, qtdeItem_, precoItem_, totalItem_,
        descontoCliente_, precoUnitario_;
};

}  // namespace dav
