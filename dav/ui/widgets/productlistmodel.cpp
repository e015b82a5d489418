#include "dav/ui/widgets/productlistmodel.h"

#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "platform/text/numberparse.h"
#include "shared/ui/stringgrid.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace dav {

namespace {

constexpr int kStockColumn = 4;

}  // namespace

QList<ProductListColumn> startColumns()
{
    return {{QStringLiteral("Código"), QStringLiteral("codigo"), 51},
            {QStringLiteral("Descrição do Produto"), QStringLiteral("DESCRICAO"), 400},
            {QStringLiteral("REFERENCIA"), QStringLiteral("REFERENCIA"), 80},
            {QStringLiteral("REF"), QStringLiteral("REF"), 30},
            {QStringLiteral("Est. Médio"), QStringLiteral("est1"), 73},
            {QStringLiteral("Preço"), QStringLiteral("pvenda"), 53},
            {QStringLiteral("Desc. Max"), QStringLiteral("DESCMAXPERMITIDO"), 63},
            {QStringLiteral("PAvista"), QStringLiteral("PCAVISTA"), 63},
            {QStringLiteral("Fabricante"), QStringLiteral("FABRICANTE"), 120},
            {QStringLiteral("ALTDESC"), QStringLiteral("ALTDESC"), 53},
            {QStringLiteral("PVPromoção"), QStringLiteral("PRECOPROMOCAO_DAV"), 77},
            {QStringLiteral("DATAPROMO_INI_DAV."), QStringLiteral("DATAPROMO_INI_DAV"), 64},
            {QStringLiteral("DATAPROMOCAO_DAV"), QStringLiteral("DATAPROMOCAO_DAV"), 64},
            {QStringLiteral("NPECA"), QStringLiteral("NPECA"), 64},
            {QStringLiteral("NFABRICA"), QStringLiteral("NFABRICA"), 64}};
}

ProductListModel::ProductListModel(ProductQuery &query, QObject *parent)
    : ProductListModel(query, startColumns(), true, parent)
{
}

ProductListModel::ProductListModel(ProductQuery &query, QList<ProductListColumn> columns, bool stockInRed,
                                   QObject *parent)
    : QAbstractTableModel(parent), query_(query), columns_(std::move(columns)), stockInRed_(stockInRed),
      shown_(static_cast<int>(query.rows().size()))
{
}

void ProductListModel::setColumns(const QList<ProductListColumn> &columns)
{
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

void ProductListModel::reload()
{
    beginResetModel();
    shown_ = static_cast<int>(query_.rows().size());
    endResetModel();
}

bool ProductListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && (shown_ < static_cast<int>(query_.rows().size()) || query_.canFetchMore());
}

void ProductListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid()) return;
    // Another list of the same query may have read them already.
    if (shown_ == static_cast<int>(query_.rows().size())) query_.fetchMore(kProductRowsPerFetch);
    const int available = static_cast<int>(query_.rows().size());
    if (available <= shown_) return;
    beginInsertRows({}, shown_, available - 1);
    shown_ = available;
    endInsertRows();
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int ProductListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.row() >= static_cast<int>(query_.rows().size()) ||
        index.column() >= columnCount())
        return {};
    const ProductRecord &product = query_.rows()[static_cast<std::size_t>(index.row())];
    const ProductListColumn &column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole: return product.field(column.field);
    case Qt::FontRole:
        if (column.bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole: {
        if (!stockInRed_) return {};
        const auto stock = text::tryStrToCurr(product.field(columns_[kStockColumn].field));
        if (stock && *stock <= text::Currency()) return QBrush(Qt::red);
        return {};
    }
    default: return {};
    }
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount()) return {};
    return columns_[section].title;
}

QTableView *productList(QWidget *parent)
{
    auto *view = new QTableView(parent);
    auto *model = new ProductListModel(IBQueryPesqProdutos, view);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QList<ProductListColumn> columns = model->columns();
    for (int column = 0; column < columns.size(); ++column) view->setColumnWidth(column, columns[column].width);
    shared::ui::fitColumnsToTitles(view);
    return view;
}

ProductListModel &productListModel(QTableView *view)
{
    return *static_cast<ProductListModel *>(view->model());
}

}  // namespace dav
