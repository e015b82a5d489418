#pragma once
// The profit of a sale row as the company prices its goods
// (EMPRESA.FORMACAOPRECO in vFormacaoPreco): "SEBRAE" and "SEBRAE_2" measure
// the total cost against the net price and take the planned margin as the
// profit; "COMUM" takes the net price less the total cost as the profit and
// measures it against the total cost. Every step is a Currency with four
// decimals.

#include "dav/core/sale/textgrid.h"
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

// --- The profit tab's grid StringGridLucrativ -----------------------------------
// Code, description, quantity, unit price, discount percent and total as
// the order grid has them, then the cost, the profit percentage and value.
enum ProfitColumn : int {
    LucCodigo = 0,
    LucDescricao = 1,
    LucQtde = 2,
    LucVrUnit = 3,
    LucDesconto = 4,
    LucVrTotal = 5,
    LucCusto = 6,
    LucPerc = 7,
    LucValor = 8,
};
inline constexpr int kProfitColumns = 9;

// The sale total and the profit total of the tab's grid.
struct TTotalLucrativ {
    text::Currency Total_venda;
    text::Currency Total_Lucro;
};

// BucarItemLucro: the tab's grid rebuilt from the order grid, one row per
// item with a description and a product code ("0" or none is no product),
// with its cost and margin. Sets vCodigoProduto to each code in turn.
// Answers whether a cost was the accounting cost, whose column is then
// titled "c. Contab". A quantity, price or discount that is no number
// throws text::ConversionError.
bool BucarItemLucro(TDM_NEW &dm, const TextGrid &itens, TextGrid &lucro);
// The sums of the sale values (column 5) and profits (column 8) of every
// row with a sale value, dots removed. A value that is no number throws
// text::ConversionError.
TTotalLucrativ BuscaTotal_Lucrativ(const TextGrid &lucro);
// A row of the tab recomputed from its code, quantity, unit price and
// discount (0 when empty): its total, profit percentage and value. A row
// without code, quantity or price is left as it is (false). A text that is
// no number throws text::ConversionError and the row keeps its values.
bool recomputeProfitRow(TDM_NEW &dm, TextGrid &lucro, int row);

}  // namespace dav
