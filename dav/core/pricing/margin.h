#pragma once
// The profit of a sale row as the company prices its goods
// (EMPRESA.FORMACAOPRECO in vFormacaoPreco): "SEBRAE" and "SEBRAE_2" measure
// the total cost against the net price and take the planned margin as the
// profit; "COMUM" takes the net price less the total cost as the profit and
// measures it against the total cost. Every step is a Currency with four
// decimals.

#include "platform/text/currency.h"

#include <QString>

namespace dav {

class TDM_NEW;

// Profit percentage, profit value and sale value of one row.
struct TVRetornoLucrativ {
    text::Currency Lucro_Perc;
    text::Currency Lucro_VR;
    text::Currency Total_VR;

    bool operator==(const TVRetornoLucrativ &) const = default;
};

// The margin of a row with the cost it was worked out from, for the profit
// tab's cost column.
struct MarginBreakdown {
    TVRetornoLucrativ retorno;
    // CUSTOMEDIO when above 0, else PCUSTO, or CUSTOCONTAB under
    // DAV_LUC_PCONT "SIM".
    text::Currency custoBase;
    // The base cost is CUSTOCONTAB: the cost column's title reads "c. Contab".
    bool custoContabil = false;
};

// The margin of `Qtde` units of `codigo` sold at `vpvenda` less `Descon`
// percent. A code without a product costs nothing; a code that is not a
// number throws text::ConversionError. With a method other than the three
// the profit percentage and value are 0; a zero divisor (no cost, or a net
// price of 0) gives a profit percentage of 0.
MarginBreakdown analyseMargin(TDM_NEW &dm, const QString &codigo, text::Currency Qtde, text::Currency vpvenda,
                              text::Currency Descon);
inline TVRetornoLucrativ CalcularMargem(TDM_NEW &dm, const QString &codigo, text::Currency Qtde, text::Currency vpvenda,
                                        text::Currency Descon)
{
    return analyseMargin(dm, codigo, Qtde, vpvenda, Descon).retorno;
}

}  // namespace dav
