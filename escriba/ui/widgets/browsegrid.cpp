#include "escriba/ui/widgets/browsegrid.h"

#include "shared/ui/forms.h"

#include <QHeaderView>
#include <QTableWidget>

namespace escriba {

QTableWidget *browseGrid(QWidget *parent, const QStringList &titles, const QList<int> &widths, const QRect &geometry)
{
    QTableWidget *grid = shared::ui::grid(parent, 0, widths, geometry);
    grid->setHorizontalHeaderLabels(titles);
    grid->horizontalHeader()->show();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void fillGrid(QTableWidget *grid, const std::vector<QStringList> &rows, const QStringList &titles)
{
    if (!titles.isEmpty()) {
        grid->setColumnCount(static_cast<int>(titles.size()));
        grid->setHorizontalHeaderLabels(titles);
    }
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QStringList &cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cells.size() && c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
}

}  // namespace escriba
