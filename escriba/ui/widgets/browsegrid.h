#pragma once
// A read-only grid of database rows with column titles, as the tool forms
// browse tables: whole rows selected, one current row.

#include <QList>
#include <QRect>
#include <QStringList>

#include <vector>

class QTableWidget;
class QWidget;

namespace escriba {

QTableWidget *browseGrid(QWidget *parent, const QStringList &titles, const QList<int> &widths, const QRect &geometry);

// The grid's rows replaced by `rows`, the first one current; `titles`, when
// given, replace the columns too.
void fillGrid(QTableWidget *grid, const std::vector<QStringList> &rows, const QStringList &titles = {});

}  // namespace escriba
