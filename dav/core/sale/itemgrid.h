#pragma once
// The order grid StringGridItem as data: its columns, the small services the
// other steps of a sale call on it (removing a row, the entry row at the end,
// summing a product's quantities), and the row arithmetic. Cell texts use the
// decimal comma; readers of amounts drop the "." thousands separators first.

#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

namespace dav {

// The columns of StringGridItem.
enum ItemColumn : int {
    ColCodigo = 0,     // product code
    ColDescricao = 1,  // typed code or text, then the description
    ColQtde = 2,
    ColVrUnit = 3,
    ColDesconto = 4,   // percent
    ColVrTotal = 5,
    ColLB = 6,         // "LB": the unit price is fixed
    ColNSerie = 7,
    ColBase = 8,       // base unit price, the one the financial index applies to
};
inline constexpr int kItemGridColumns = 9;

// The text with every "." removed: 1.234,50 gives 1234,50.
QString TiraPonto(const QString &Valor);
// An amount of a cell: dots removed, decimal comma. Throws
// text::ConversionError for a text that is no number (an empty one too).
text::Currency cellAmount(const QString &cell);

// Empties row `ARow` and moves every later row up; the grid keeps at least
// one row, so removing the only row leaves one empty row.
void DeletaLinha(TextGrid &StringGrid, int ARow);
// Adds an empty row when the last row's column `column` is filled, and
// answers the last row: where the next item is typed.
int openEntryRow(TextGrid &grid, int column);
// The sum of the quantities (dots removed) of every row of the product;
// 0 when one of them is no number.
text::Currency Soma_CodigoRepetido(const TextGrid &grid, const QString &codigo);

// A row's quantity, unit price and discount percent as a total takes them.
struct RowFigures {
    text::Currency quantidade;
    text::Currency preco;
    text::Currency desconto;  // 0 unless the discount column counts and is filled
};
// Throws text::ConversionError when the quantity or the price is no number.
RowFigures rowFigures(const TextGrid &grid, int row, bool colunaDesconto);
// quantity × price less the discount percent as the row shows it: worked out
// exactly and rounded once to cents, half away from zero. Rounding the
// product first would move a total near half a cent (0,112 × 19,99 less
// 10 % is 2,014992: 2,01, not 2,02). Throws std::overflow_error for a total
// beyond the money type.
text::Currency rowTotal(text::Currency quantidade, text::Currency preco, text::Currency desconto = {});

// Texts of the grid's amounts.
QString money2(text::Currency value);       // "####0.00"
QString quantity3(text::Currency value);    // "####0.000"
QString grouped3(text::Currency value);     // "#,##0.000"

}  // namespace dav
