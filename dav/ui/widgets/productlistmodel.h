#pragma once
// The product lists DBGridProdutos (floating) and DBGridPesqProd (the search
// tab): the rows of the product query IBQueryPesqProdutos under columns that
// name a product field each, read from the query as the list scrolls to
// them. In the floating list a row whose stock column (column 4) is 0 or
// less shows in red.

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

// The floating list as laid out when the program starts.
QList<ProductListColumn> startColumns();

class ProductListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The floating list's layout at start; `stockInRed`: rows without stock show in red.
    ProductListModel(ProductQuery &query, QObject *parent = nullptr);
    ProductListModel(ProductQuery &query, QList<ProductListColumn> columns, bool stockInRed, QObject *parent = nullptr);

    // Replaces the columns (their count stays that of the grid's layout).
    void setColumns(const QList<ProductListColumn> &columns);
    QList<ProductListColumn> columns() const { return columns_; }
    // The query was opened or closed: the rows are read again.
    void reload();

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ProductQuery &query_;
    QList<ProductListColumn> columns_;
    bool stockInRed_ = true;
    int shown_ = 0;  // the query's rows this model has told its views of
};

// The floating grid on `parent`, showing IBQueryPesqProdutos under the
// columns laid out for the start of the program.
QTableView *productList(QWidget *parent);
// The model of a grid made by productList.
ProductListModel &productListModel(QTableView *view);

}  // namespace dav
