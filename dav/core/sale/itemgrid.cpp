#include "dav/core/sale/itemgrid.h"

#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

namespace dav {

QString TiraPonto(const QString &Valor)
{
    QString result = Valor;
    return result.remove(u'.');
}

text::Currency cellAmount(const QString &cell)
{
    return text::StrToCurr(TiraPonto(cell));
}

void DeletaLinha(TextGrid &StringGrid, int ARow)
{
    if (ARow < 0 || ARow >= StringGrid.rowCount()) return;
    if (StringGrid.rowCount() == 1) {
        StringGrid.clearCells();
        return;
    }
    StringGrid.removeRow(ARow);
}

int openEntryRow(TextGrid &grid, int column)
{
    const int last = grid.rowCount() - 1;
    if (last < 0 || !grid.cell(column, last).isEmpty()) grid.insertRow(grid.rowCount());
    return grid.rowCount() - 1;
}

text::Currency Soma_CodigoRepetido(const TextGrid &grid, const QString &codigo)
{
    text::Currency soma;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.cell(ColCodigo, row) != codigo) continue;
        const auto quantidade = text::tryStrToCurr(TiraPonto(grid.cell(ColQtde, row)));
        if (!quantidade) return {};
        soma += *quantidade;
    }
    return soma;
}

RowFigures rowFigures(const TextGrid &grid, int row, bool colunaDesconto)
{
    RowFigures figures;
    figures.quantidade = cellAmount(grid.cell(ColQtde, row));
    figures.preco = cellAmount(grid.cell(ColVrUnit, row));
    const QString desconto = grid.cell(ColDesconto, row);
    if (colunaDesconto && !desconto.isEmpty()) figures.desconto = cellAmount(desconto);
    return figures;
}

text::Currency rowTotal(text::Currency quantidade, text::Currency preco, text::Currency desconto)
{
    // raw × raw × percent raw: 4 + 4 + 6 decimals.
    const text::Int128 exact = text::mulExact(text::Int128(quantidade.raw()) * preco.raw(),
                                              kHundredPercentRaw - desconto.raw());
    return text::roundShown(exact, 14, 2);
}

QString money2(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("####0.00"), value);
}

QString quantity3(text::Currency value)
{
    return text::FormatFloat(QStringLiteral("####0.000"), value);
}

QString grouped3(text::Currency value)
{
    return text::FormatFloat(text::kQuantityPattern, value);
}

}  // namespace dav
