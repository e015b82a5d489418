// The widths the forms give their grid columns, widened where a title
// would be cut at the program's font.
#include "shared/ui/stringgrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

TEST(ColumnTitles, ANarrowColumnTakesItsTitlesWidthAndAWideOneKeepsItsOwn)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Descrição do Produto"), QStringLiteral("Cód.Fabrica"),
                                     QStringLiteral("Qtde")});
    QTableView view;
    view.setModel(&model);
    view.setFont(QFont(QStringLiteral("Tahoma"), 14));
    const QList<int> given{40, 30, 300};
    for (int column = 0; column < 3; ++column) view.setColumnWidth(column, given[column]);

    shared::ui::fitColumnsToTitles(&view);

    const QFontMetrics header(view.horizontalHeader()->font());
    for (int column = 0; column < 2; ++column) {
        const QString title = model.horizontalHeaderItem(column)->text();
        EXPECT_GT(view.columnWidth(column), header.horizontalAdvance(title)) << title.toStdString();
    }
    EXPECT_EQ(view.columnWidth(2), 300);
}

}  // namespace
