#pragma once
// A read-only table of text rows under column titles, for the grids that
// list query results (customer lists, settled receivables). Colours and
// fonts come from a style function the grid's owner gives.

#include <QAbstractTableModel>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QTableView;
class QWidget;

namespace dav {

class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Answers a role other than display for a cell; an invalid QVariant
    // leaves the view's own drawing.
    using Style = std::function<QVariant(int row, int column, int role)>;

    explicit TextRowsModel(QStringList titles, QObject *parent = nullptr);

    void setTitles(QStringList titles);
    void setRows(std::vector<QStringList> rows);
    void setStyle(Style style) { style_ = std::move(style); }
    const std::vector<QStringList> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
    Style style_;
};

// A view of `model` at `geometry` showing its titles, the columns `widths`
// wide, selecting whole rows, not for editing.
QTableView *rowsView(QWidget *parent, TextRowsModel *model, const QList<int> &widths, const QRect &geometry);

}  // namespace dav
