#include "shared/core/textgrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace shared {

TextGrid::TextGrid(int rows, int columns) : columns_(columns)
{
    if (rows < 0 || columns < 0) throw std::invalid_argument("a grid has no negative size");
    rows_.assign(static_cast<std::size_t>(rows), QStringList(columns_, QString()));
}

void TextGrid::checkRow(int row, int last) const
{
    if (row < 0 || row > last) throw std::out_of_range("grid row " + std::to_string(row) + " does not exist");
}

void TextGrid::setRowCount(int rows)
{
    if (rows < 0) throw std::invalid_argument("a grid has no negative size");
    const int current = rowCount();
    if (rows > current) {
        if (listener_) listener_->rowsAboutToBeInserted(current, rows - 1);
        rows_.resize(static_cast<std::size_t>(rows), QStringList(columns_, QString()));
        if (listener_) listener_->rowsInserted();
    } else if (rows < current) {
        if (listener_) listener_->rowsAboutToBeRemoved(rows, current - 1);
        rows_.resize(static_cast<std::size_t>(rows));
        if (listener_) listener_->rowsRemoved();
    }
}

QString TextGrid::cell(int column, int row) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return {};
    return rows_[static_cast<std::size_t>(row)][column];
}

void TextGrid::setCell(int column, int row, const QString &text)
{
    checkRow(row, rowCount() - 1);
    if (column < 0 || column >= columns_)
        throw std::out_of_range("grid column " + std::to_string(column) + " does not exist");
    rows_[static_cast<std::size_t>(row)][column] = text;
    if (listener_) listener_->cellsChanged(row, row);
}

const QStringList &TextGrid::row(int row) const
{
    checkRow(row, rowCount() - 1);
    return rows_[static_cast<std::size_t>(row)];
}

void TextGrid::insertRow(int row)
{
    checkRow(row, rowCount());
    if (listener_) listener_->rowsAboutToBeInserted(row, row);
    rows_.insert(rows_.begin() + row, QStringList(columns_, QString()));
    if (listener_) listener_->rowsInserted();
}

void TextGrid::removeRow(int row)
{
    checkRow(row, rowCount() - 1);
    if (listener_) listener_->rowsAboutToBeRemoved(row, row);
    rows_.erase(rows_.begin() + row);
    if (listener_) listener_->rowsRemoved();
}

void TextGrid::clearCells(int firstRow)
{
    const int first = std::max(firstRow, 0);
    if (first >= rowCount()) return;
    for (auto it = rows_.begin() + first; it != rows_.end(); ++it) *it = QStringList(columns_, QString());
    if (listener_) listener_->cellsChanged(first, rowCount() - 1);
}

}  // namespace shared
