#include "tests/support/gridtexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace {

QStringList cutHeaderTitles(const QTableView &view)
{
    QStringList cut;
    const QHeaderView &header = *view.horizontalHeader();
    if (header.isHidden()) return cut;
    const QFontMetrics metrics(header.font());
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int column = 0; column < header.count(); ++column) {
        const QString title = view.model()->headerData(column, Qt::Horizontal).toString();
        if (view.isColumnHidden(column) || title.trimmed().isEmpty()) continue;
        if (metrics.horizontalAdvance(title) + margins > header.sectionSize(column)) cut << title;
    }
    return cut;
}

}  // namespace

QStringList cutTitles(const QWidget &window)
{
    QStringList cut;
    if (const auto *view = qobject_cast<const QTableView *>(&window)) cut << cutHeaderTitles(*view);
    for (const QTableView *view : window.findChildren<QTableView *>()) cut << cutHeaderTitles(*view);
    return cut;
}

QStringList cutCells(const QTableView &view, int row)
{
    QStringList cut;
    // The text keeps a margin on each side inside the cell, and the grid
    // line takes a pixel of the column.
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) +
                        (view.showGrid() ? 1 : 0);
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        const QModelIndex cell = view.model()->index(row, column);
        const QString text = cell.data().toString();
        if (view.isColumnHidden(column) || text.isEmpty()) continue;
        const QVariant own = cell.data(Qt::FontRole);
        const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : view.font());
        if (metrics.horizontalAdvance(text) + margins > view.columnWidth(column)) cut << text;
    }
    return cut;
}
