#pragma once
// The receivables grid StringGridContasCli: a view on the receivables'
// TextGrid whose row 0 is the title row, shown as the header. Rows due
// before today are painted red and column 0 shows the mark as a check box.
// The grid is never edited in place.

#include "shared/core/textgrid.h"
#include "shared/ui/textgridmodel.h"

#include <QRect>
#include <QTableView>

namespace acerto {

class ContasModel : public shared::ui::TextGridModel {
    Q_OBJECT
public:
    using TextGridModel::TextGridModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

class ContasGrid : public QTableView {
    Q_OBJECT
public:
    ContasGrid(const QRect &geometry, QWidget *parent);
    ~ContasGrid() override;

    shared::TextGrid &cells() { return cells_; }
    const shared::TextGrid &cells() const { return cells_; }

    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);

private:
    shared::TextGrid cells_;
    ContasModel model_;
};

}  // namespace acerto
