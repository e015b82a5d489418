#pragma once
// What a grid shows of its texts at the program's font: the column titles
// and cells that do not show whole in their columns. A header cuts a title
// that does not fit within its margins; a cell elides its text ("Códi…").

#include <QStringList>

class QTableView;
class QWidget;

// The titles of every shown column header of the grids in `window` (or of
// `window`, a grid) that do not show whole; hidden columns and empty titles
// are left out.
QStringList cutTitles(const QWidget &window);

// The texts of the cells of `row` of `view` that do not show whole, as the
// title row the forms write into a grid's first row.
QStringList cutCells(const QTableView &view, int row);
