#include "dav/ui/widgets/textrowsmodel.h"

#include "shared/ui/forms.h"
#include "shared/ui/stringgrid.h"

#include <QHeaderView>
#include <QTableView>

namespace dav {

TextRowsModel::TextRowsModel(QStringList titles, QObject *parent)
    : QAbstractTableModel(parent), titles_(std::move(titles))
{
}

void TextRowsModel::setTitles(QStringList titles)
{
    beginResetModel();
    titles_ = std::move(titles);
    endResetModel();
}

void TextRowsModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TextRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return rows_[index.row()].value(index.column());
    return style_ ? style_(index.row(), index.column(), role) : QVariant();
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return titles_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QTableView *rowsView(QWidget *parent, TextRowsModel *model, const QList<int> &widths, const QRect &geometry)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    shared::ui::setUpGrid(view, widths, geometry);
    view->horizontalHeader()->show();
    shared::ui::fitColumnsToTitles(view);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

}  // namespace dav
