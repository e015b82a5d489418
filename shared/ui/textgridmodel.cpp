#include "shared/ui/textgridmodel.h"

namespace shared::ui {

TextGridModel::TextGridModel(shared::TextGrid &grid, QObject *parent) : QAbstractTableModel(parent), grid_(grid)
{
    grid_.setListener(this);
}

TextGridModel::~TextGridModel()
{
    if (grid_.listener() == this) grid_.setListener(nullptr);
}

int TextGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : grid_.rowCount();
}

int TextGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return grid_.cell(index.column(), index.row());
}

bool TextGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    grid_.setCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void TextGridModel::rowsAboutToBeInserted(int first, int last)
{
    beginInsertRows({}, first, last);
}

void TextGridModel::rowsInserted()
{
    endInsertRows();
}

void TextGridModel::rowsAboutToBeRemoved(int first, int last)
{
    beginRemoveRows({}, first, last);
}

void TextGridModel::rowsRemoved()
{
    endRemoveRows();
}

void TextGridModel::cellsChanged(int firstRow, int lastRow)
{
    if (grid_.columnCount() == 0) return;
    emit dataChanged(index(firstRow, 0), index(lastRow, grid_.columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace shared::ui
