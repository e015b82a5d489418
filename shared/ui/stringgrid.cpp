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

void fitColumnsToTitles(QTableView *view)
{
    QHeaderView *titles = view->horizontalHeader();
    if (titles->isHidden()) return;
    for (int column = 0; column < titles->count(); ++column) {
        const int needed = titles->sectionSizeHint(column);
        if (view->columnWidth(column) < needed) view->setColumnWidth(column, needed);
    }
}

}  // namespace shared::ui
