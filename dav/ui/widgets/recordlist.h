#pragma once
// The dialogs' lists of database rows: read-only, one whole row selected at
// a time, under their column captions; the rows are replaced as a whole.

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTableWidget>

#include <vector>

namespace dav {

QTableWidget *recordList(QWidget *parent, const QStringList &captions, const QList<int> &columnWidths,
                         const QRect &geometry);
// Puts `rows` (one text per column) in place of the list's rows, the first
// one current; signals of the list stay blocked meanwhile.
void showRecords(QTableWidget *list, const std::vector<QStringList> &rows);

}  // namespace dav
