#pragma once
// The cells of a string grid whose texts are the programs' data (DAV's
// order grid, PDV grid and its heading, receivables, cheques; Acerto's
// receivables): rows of cell texts, all rows as wide as the grid. A window shows a TextGrid through a
// table model; the rules read and write it without one.
//
// Cells are addressed column first, as the grids' Cells[column, row].

#include <QString>
#include <QStringList>

#include <vector>

namespace shared {

class TextGrid {
public:
    // What a view needs to follow the grid: told before and after rows come
    // and go, and after cells change.
    class Listener {
    public:
        virtual void rowsAboutToBeInserted(int first, int last) = 0;
        virtual void rowsInserted() = 0;
        virtual void rowsAboutToBeRemoved(int first, int last) = 0;
        virtual void rowsRemoved() = 0;
        virtual void cellsChanged(int firstRow, int lastRow) = 0;

    protected:
        ~Listener() = default;
    };

    // `rows` rows of `columns` empty cells.
    TextGrid(int rows, int columns);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columns_; }
    // Empty rows are added at the end, or the last rows dropped.
    void setRowCount(int rows);

    // The cell's text; empty outside the grid.
    QString cell(int column, int row) const;
    // Throws std::out_of_range outside the grid.
    void setCell(int column, int row, const QString &text);
    // The row's cells in column order; throws std::out_of_range outside the grid.
    const QStringList &row(int row) const;

    // A row of empty cells before `row` (rowCount() appends); throws
    // std::out_of_range beyond that.
    void insertRow(int row);
    // Throws std::out_of_range outside the grid.
    void removeRow(int row);
    // Every cell from row `firstRow` on emptied; the rows stay.
    void clearCells(int firstRow = 0);

    // The one listener, or none (nullptr).
    void setListener(Listener *listener) { listener_ = listener; }
    Listener *listener() const { return listener_; }

private:
    void checkRow(int row, int last) const;

    int columns_;
    std::vector<QStringList> rows_;
    Listener *listener_ = nullptr;
};

}  // namespace shared
