// The widths the forms give their grid columns, widened where a title
// would be cut at the program's font: a header's titles, or the titles the
// forms write into a grid's first row.
#include "shared/ui/stringgrid.h"
#include "tests/support/gridtexts.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

const QStringList kTitles{QStringLiteral("Descrição do Produto"), QStringLiteral("Cód.Fabrica"),
                          QStringLiteral("Qtde"), QString()};
const QList<int> kGiven{40, 30, 300, 2};

TEST(ColumnTitles, ANarrowColumnTakesItsTitlesWidthAndAWideOneKeepsItsOwn)
{
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels(kTitles);
    QTableView view;
    view.setModel(&model);
    view.setFont(QFont(QStringLiteral("Tahoma"), 14));
    for (int column = 0; column < 4; ++column) view.setColumnWidth(column, kGiven[column]);
    ASSERT_EQ(cutTitles(view), kTitles.mid(0, 2));

    shared::ui::fitColumnsToTitles(&view);

    EXPECT_EQ(cutTitles(view), QStringList());
    EXPECT_EQ(view.columnWidth(2), 300);
}

// The grid line takes a pixel of the column, besides the text's margins: a
// column exactly as wide as the cell's size hint elides its title. A
// column hidden for now keeps the width it shows with later.
TEST(ColumnTitles, ATitleRowShowsWholeAndTheColumnsBeyondKeepTheirWidths)
{
    shared::ui::StringGrid grid(2, kGiven, QRect(0, 0, 400, 100), nullptr);
    grid.setFont(QFont(QStringLiteral("Tahoma"), 14));
    for (int column = 0; column < 4; ++column) grid.cells().setCell(column, 0, kTitles[column]);
    grid.cells().setCell(1, 1, QStringLiteral("A VALUE WIDER THAN ITS TITLE"));
    grid.setColumnWidth(1, grid.sizeHintForIndex(grid.model()->index(0, 1)).width());
    ASSERT_EQ(cutCells(grid, 0), kTitles.mid(0, 2));
    const int untitled = grid.columnWidth(3);
    grid.setColumnHidden(2, true);

    shared::ui::fitColumnsToTitleRow(&grid);

    EXPECT_EQ(cutCells(grid, 0), QStringList());
    EXPECT_EQ(grid.columnWidth(1), shared::ui::cellWidthNeeded(&grid, grid.model()->index(0, 1)));
    EXPECT_EQ(grid.columnWidth(3), untitled) << "an empty title takes no room";
    grid.setColumnHidden(2, false);
    EXPECT_EQ(grid.columnWidth(2), 300);
}

}  // namespace
