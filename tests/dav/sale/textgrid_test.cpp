// The cells of the sale's string grids, without a window.
#include "dav/core/sale/textgrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

using dav::TextGrid;

namespace {

// The code column of every row, top to bottom.
QStringList codes(const TextGrid &grid)
{
    QStringList column;
    for (int row = 0; row < grid.rowCount(); ++row) column << grid.cell(0, row);
    return column;
}

TextGrid threeItems()
{
    TextGrid grid(3, 2);
    for (int row = 0; row < 3; ++row) {
        grid.setCell(0, row, QString::number(row + 1));
        grid.setCell(1, row, QStringLiteral("ITEM %1").arg(row + 1));
    }
    return grid;
}

TEST(TextGrid, NewRowsAreRowsOfEmptyCells)
{
    TextGrid grid(1, 9);
    grid.setCell(8, 0, QStringLiteral("10,50"));
    grid.setRowCount(3);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.row(0).size(), 9);
    EXPECT_EQ(grid.cell(8, 0), "10,50");
    EXPECT_EQ(grid.row(2), QStringList(9, QString()));
    EXPECT_EQ(grid.cell(9, 0), "") << "beyond the last column";
    EXPECT_EQ(grid.cell(0, 3), "") << "beyond the last row";
    EXPECT_THROW(grid.setCell(0, 3, QStringLiteral("X")), std::out_of_range);
    EXPECT_THROW(grid.setCell(9, 0, QStringLiteral("X")), std::out_of_range);

    grid.setRowCount(1);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cell(8, 0), "10,50");
}

TEST(TextGrid, InsertedAndRemovedRowsKeepTheOthersInOrder)
{
    TextGrid grid = threeItems();
    grid.insertRow(1);
    EXPECT_EQ(codes(grid), (QStringList{"1", "", "2", "3"}));
    EXPECT_EQ(grid.row(1), QStringList(2, QString()));
    grid.insertRow(grid.rowCount());
    EXPECT_EQ(codes(grid), (QStringList{"1", "", "2", "3", ""}));

    grid.removeRow(0);
    grid.removeRow(3);
    EXPECT_EQ(codes(grid), (QStringList{"", "2", "3"}));
    EXPECT_EQ(grid.cell(1, 2), "ITEM 3");

    EXPECT_THROW(grid.insertRow(4), std::out_of_range);
    EXPECT_THROW(grid.removeRow(3), std::out_of_range);
    EXPECT_THROW(grid.removeRow(-1), std::out_of_range);
}

TEST(TextGrid, ClearingFromARowOnEmptiesItsCellsAndKeepsTheRows)
{
    TextGrid grid = threeItems();
    grid.clearCells(1);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(codes(grid), (QStringList{"1", "", ""}));
    EXPECT_EQ(grid.cell(1, 2), "");
    grid.clearCells();
    EXPECT_EQ(grid.row(0), QStringList(2, QString()));
}

}  // namespace
