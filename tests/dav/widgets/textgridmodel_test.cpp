// The string grids' view and model over the grid's cells.
#include "dav/ui/widgets/stringgrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using dav::StringGrid;

namespace {

TEST(StringGridView, ShowsTheCellsAndFollowsRowsAddedAndRemoved)
{
    StringGrid view(1, {80, 292, 70}, QRect(0, 0, 460, 200), nullptr);
    dav::TextGrid &grid = view.cells();
    const QAbstractItemModel &model = *view.model();
    grid.setCell(1, 0, QStringLiteral("ARROZ 5KG"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "ARROZ 5KG");
    EXPECT_EQ(model.columnCount(), 3);

    grid.insertRow(0);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "ARROZ 5KG");

    grid.setRowCount(4);
    EXPECT_EQ(model.rowCount(), 4);
    grid.removeRow(1);
    grid.setRowCount(1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "");
}

TEST(StringGridView, WhatTheUserTypesInACellIsTheGridsCell)
{
    StringGrid view(2, {80, 292, 70}, QRect(0, 0, 460, 200), nullptr);
    view.show();
    view.setFocus();
    view.setCurrentCell(1, 2);
    QTest::keyClick(&view, Qt::Key_F2);
    auto *editor = view.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << "F2 opens the cell's editor";
    QTest::keyClicks(editor, QStringLiteral("3,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the editor's text once the key is handled

    EXPECT_EQ(view.cells().cell(2, 1), "3,5");
    EXPECT_EQ(view.cells().row(0), QStringList(3, QString()));
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_EQ(view.currentColumn(), 2);
}

}  // namespace
