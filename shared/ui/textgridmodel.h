#pragma once
// The one table model of the programs' string grids: a TextGrid's cells as
// rows and columns, each cell editable in the view. The model follows every
// change of the grid, whoever makes it; the grid must outlive the model.

#include "shared/core/textgrid.h"

#include <QAbstractTableModel>

namespace shared::ui {

class TextGridModel : public QAbstractTableModel, private shared::TextGrid::Listener {
    Q_OBJECT
public:
    explicit TextGridModel(shared::TextGrid &grid, QObject *parent = nullptr);
    ~TextGridModel() override;

    shared::TextGrid &grid() { return grid_; }
    const shared::TextGrid &grid() const { return grid_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted() override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved() override;
    void cellsChanged(int firstRow, int lastRow) override;

    shared::TextGrid &grid_;
};

}  // namespace shared::ui
