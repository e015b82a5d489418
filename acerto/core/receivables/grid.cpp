#include "acerto/core/receivables/grid.h"

#include "platform/text/datetimeformat.h"

#include <QStringList>

namespace acerto {

shared::TextGrid gradeContas()
{
    shared::TextGrid grid(2, coluna::kCount);
    tituloContas(grid);
    return grid;
}

void tituloContas(shared::TextGrid &grid)
{
    static const QStringList titles{
        QStringLiteral("Sel"),        QStringLiteral("Item"),       QStringLiteral("Desc"),
        QString(),                    QStringLiteral("Título"),     QStringLiteral("Nota"),
        QStringLiteral("Comprou em"), QStringLiteral("Vencimento"), QStringLiteral("D.Atras."),
        QStringLiteral("Func"),       QStringLiteral("Valor"),      QStringLiteral("Vlr Inicial"),
        QStringLiteral("Juros"),      QStringLiteral("Vlr+Juros"),  QStringLiteral("Historico"),
        QStringLiteral("Nome"),       QStringLiteral("id")};
    for (int column = 0; column < titles.size(); ++column) grid.setCell(column, 0, titles[column]);
}

void limparContas(shared::TextGrid &grid)
{
    grid.setRowCount(2);
    grid.clearCells(1);
}

bool marcada(const shared::TextGrid &grid, int row)
{
    return grid.cell(coluna::kSel, row) == kMarcada;
}

bool vencida(const shared::TextGrid &grid, int row, const QDate &hoje)
{
    const auto due = text::tryStrToDate(grid.cell(coluna::kVencimento, row));
    return due && *due < hoje;
}

}  // namespace acerto
