#pragma once
// The floating product list DBGridProdutos: the rows of the product query
// IBQueryPesqProdutos under columns that name a product field each. A row
// whose stock column (column 4) is 0 or less shows in red.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class QTableView;
class QWidget;

namespace dav {

class ProductQuery;

struct ProductListColumn {
    QString title;
    QString field;  // a PRODUTO column name, any case
    int width = 64;
    bool bold = false;
};

class ProductListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ProductListModel(const ProductQuery &query, QObject *parent = nullptr);

    // Replaces the columns (their count stays that of the grid's layout).
    void setColumns(const QList<ProductListColumn> &columns);
    QList<ProductListColumn> columns() const { return columns_; }
    // The query was opened or closed: the rows are read again.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ProductQuery &query_;
    QList<ProductListColumn> columns_;
};

// The floating grid on `parent`, showing IBQueryPesqProdutos under the
// columns laid out for the start of the program.
QTableView *productList(QWidget *parent);
// The model of a grid made by productList.
ProductListModel &productListModel(QTableView *view);

}  // namespace dav
