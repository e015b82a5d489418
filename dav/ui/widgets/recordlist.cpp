#include "dav/ui/widgets/recordlist.h"

#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QHeaderView>

namespace dav {

QTableWidget *recordList(QWidget *parent, const QStringList &captions, const QList<int> &columnWidths,
                         const QRect &geometry)
{
    QTableWidget *list = shared::ui::grid(parent, 0, columnWidths, geometry);
    list->setHorizontalHeaderLabels(captions);
    list->horizontalHeader()->show();
    shared::ui::fitColumnsToTitles(list);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void showRecords(QTableWidget *list, const std::vector<QStringList> &rows)
{
    const QSignalBlocker blocker(list);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < list->rowCount(); ++row) {
        const QStringList &cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size() && column < list->columnCount(); ++column)
            list->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (!rows.empty()) list->setCurrentCell(0, 0);
}

}  // namespace dav
