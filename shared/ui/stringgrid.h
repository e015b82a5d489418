#pragma once
// A string grid of a form (DAV's StringGridItem, SG_PDV, SGCAB,
// StringGridContaRec, StringGridCheque; Acerto's viewer items): a view on a
// TextGrid of its own through the TextGridModel. The cells are the grid's data; the view only
// shows them and lets the user edit them.

#include "shared/core/textgrid.h"
#include "shared/ui/textgridmodel.h"

#include <QList>
#include <QRect>
#include <QTableView>

namespace shared::ui {

class StringGrid : public QTableView {
    Q_OBJECT
public:
    // `rows` empty rows, one column per width, without headers, at `geometry`.
    StringGrid(int rows, const QList<int> &columnWidths, const QRect &geometry, QWidget *parent);
    ~StringGrid() override;

    shared::TextGrid &cells() { return cells_; }
    const shared::TextGrid &cells() const { return cells_; }

    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int column);

private:
    shared::TextGrid cells_;
    TextGridModel model_;
};

// Widens every column narrower than its title at the view's header font to
// that title's width; wider columns keep theirs, and a view whose titles are
// hidden is left alone. The forms give widths in
// the original's pixels at its font, which may cut a title here. Call it
// once the model and the given widths are set.
void fitColumnsToTitles(QTableView *view);
// The same for a grid whose titles are the cells of its first row, as the
// forms write them: call it once they are written.
void fitColumnsToTitleRow(QTableView *view);
// The width a column needs to show the text of the cell at `index` whole at
// the view's font, with the cell's margins and the grid line; none for an
// empty cell.
int cellWidthNeeded(const QTableView *view, const QModelIndex &index);

}  // namespace shared::ui
