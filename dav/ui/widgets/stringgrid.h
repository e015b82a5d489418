#pragma once
// A string grid of the main window (StringGridItem, SG_PDV, SGCAB,
// StringGridContaRec, StringGridCheque): a view on a TextGrid of its own
// through the TextGridModel. The cells are the grid's data; the view only
// shows them and lets the user edit them.

#include "dav/core/sale/textgrid.h"
#include "dav/ui/widgets/textgridmodel.h"

#include <QList>
#include <QRect>
#include <QTableView>

namespace dav {

class StringGrid : public QTableView {
    Q_OBJECT
public:
    // `rows` empty rows, one column per width, without headers, at `geometry`.
    StringGrid(int rows, const QList<int> &columnWidths, const QRect &geometry, QWidget *parent);
    ~StringGrid() override;

    TextGrid &cells() { return cells_; }
    const TextGrid &cells() const { return cells_; }

    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int column);

private:
    TextGrid cells_;
    TextGridModel model_;
};

}  // namespace dav
