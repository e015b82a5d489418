#include "shared/ui/stringgrid.h"

#include "shared/ui/forms.h"

#include <QHeaderView>

namespace shared::ui {

StringGrid::StringGrid(int rows, const QList<int> &columnWidths, const QRect &geometry, QWidget *parent)
    : QTableView(parent), cells_(rows, static_cast<int>(columnWidths.size())), model_(cells_)
{
    setModel(&model_);
    shared::ui::setUpGrid(this, columnWidths, geometry);
}

StringGrid::~StringGrid()
{
    // The view lets go of the model before the model and its cells go.
    setModel(nullptr);
}

void StringGrid::setCurrentCell(int row, int column)
{
    setCurrentIndex(model_.index(row, column));
}

namespace {

// Widens every shown column narrower than `needed(column)` to that width.
// A hidden column reads as 0 wide: it keeps the width it will show with.
template <class Needed>
void widenColumns(QTableView *view, int columns, Needed needed)
{
    for (int column = 0; column < columns; ++column) {
        if (view->isColumnHidden(column)) continue;
        const int width = needed(column);
        if (view->columnWidth(column) < width) view->setColumnWidth(column, width);
    }
}

}  // namespace

void fitColumnsToTitles(QTableView *view)
{
    const QHeaderView *titles = view->horizontalHeader();
    if (titles->isHidden()) return;
    widenColumns(view, titles->count(), [titles](int column) { return titles->sectionSizeHint(column); });
}

void fitColumnsToTitleRow(QTableView *view)
{
    const QAbstractItemModel *cells = view->model();
    if (cells->rowCount() == 0) return;
    widenColumns(view, cells->columnCount(),
                 [view, cells](int column) { return cellWidthNeeded(view, cells->index(0, column)); });
}

int cellWidthNeeded(const QTableView *view, const QModelIndex &index)
{
    if (index.data().toString().isEmpty()) return 0;
    // The grid line is drawn inside the column, beside the cell.
    return view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0);
}

}  // namespace shared::ui
