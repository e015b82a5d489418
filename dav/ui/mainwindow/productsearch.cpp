// The product search of the order layout: the tab "Pesquisa Produto" (three
// modes, live search, choosing with Enter, "Selecionar" and "Voltar"), the
// floating product list of the item entry (its layout, choosing with Enter
// or a double click, Esc), and the details of the current product: prices,
// pictures, similar products and the customer's group discount. Queries in
// dav/core/products/productsearch.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/mainwindow/searchpages.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/stringgrid.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace dav {

namespace {

bool itensMode() { return vLayoutDAV != QLatin1String("CAB"); }

// The tab's result grid, fixed as designed (a column without a title shows its field).
QList<ProductListColumn> searchTabColumns()
{
    const auto column = [](const QString &title, const QString &field, int width, bool bold = false) {
        return ProductListColumn{title, field, width, bold};
    };
    return {column(QStringLiteral("Código"), QStringLiteral("CODIGO"), 60),
            column(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 330),
            column(QStringLiteral("Ref"), QStringLiteral("REF"), 40),
            column(QStringLiteral("Est. Médio"), QStringLiteral("EST1"), 70),
            column(QStringLiteral("Preço"), QStringLiteral("PVENDA"), 70, true),
            column(QStringLiteral("Fabricante"), QStringLiteral("FABRICANTE"), 120),
            column(QStringLiteral("N.Fabricante"), QStringLiteral("NFABRICA"), 90),
            column(QStringLiteral("NPECA"), QStringLiteral("NPECA"), 70),
            column(QStringLiteral("CODPECA"), QStringLiteral("CODPECA"), 70),
            column(QStringLiteral("PV.Prom."), QStringLiteral("PRECOPROMOCAO_DAV"), 70),
            column(QStringLiteral("DATAPROMO_INI_DAV"), QStringLiteral("DATAPROMO_INI_DAV"), 80),
            column(QStringLiteral("DATAPROMOCAO_DAV"), QStringLiteral("DATAPROMOCAO_DAV"), 80)};
}

// Rows with an even record number (the first is 1) take a light green
// unless selected.
class AlternateRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() % 2 == 1 && !(option->state & QStyle::State_Selected))
            option->backgroundBrush = QColor(216, 237, 226);
    }
};

void applyWidths(QTableView *view, const QList<ProductListColumn> &columns)
{
    for (int column = 0; column < columns.size(); ++column) view->setColumnWidth(column, columns[column].width);
    shared::ui::fitColumnsToTitles(view);
}

class ProductSearch : public QObject {
public:
    ProductSearch(TFormPrincipal &w, TDM_NEW &dm)
        : QObject(&w), w_(w), dm_(dm), page_(*w.TabSheetPesqProd), itens_(*w.TabSheetItens),
          order_(*itens_.StringGridItem)
    {
    }

    void bind();
    void openProductSearch();
    void details();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProductSearchMode mode() const;
    void reloadLists();
    void liveSearch();
    void modeClicked();
    void similar(const QString &codigo);
    void pictures(const QString &codigo);
    void quoteIntoOrderRow(const ProductRecord &product);
    void showItems();
    void chooseFromTab();
    void Button9Click();
    void ButtonVoltarClick();
    void chooseFromList();
    void closeList();
    void listDoubleClick();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ProductSearchPage &page_;
    ItemsPage &itens_;
    StringGrid &order_;
    ProductListModel *tabModel_ = nullptr;
    TextRowsModel *similares_ = nullptr;
};

void ProductSearch::bind()
{
    tabModel_ = new ProductListModel(IBQueryPesqProdutos, searchTabColumns(), false, page_.DBGridPesqProd);
    page_.DBGridPesqProd->setModel(tabModel_);
    page_.DBGridPesqProd->setItemDelegate(new AlternateRows(page_.DBGridPesqProd));
    page_.DBGridPesqProd->horizontalHeader()->show();
    applyWidths(page_.DBGridPesqProd, searchTabColumns());
    for (QTableView *grid : {page_.DBGridPesqProd, w_.DBGridProdutos}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->installEventFilter(this);
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [](const QModelIndex &current) { IBQueryPesqProdutos.setCurrentIndex(current.row()); });
    }
    connect(page_.DBGridPesqProd, &QTableView::doubleClicked, this, [this] { ButtonVoltarClick(); });
    connect(w_.DBGridProdutos, &QTableView::doubleClicked, this, [this] { listDoubleClick(); });

    similares_ = new TextRowsModel({QStringLiteral("Códgio"), QStringLiteral("Descrição do Produto"),
                                    QStringLiteral("PV.Aprazo"), QStringLiteral("%Desc"), QStringLiteral("PAvista"),
                                    QStringLiteral("EstMedio"), QStringLiteral("PV Prom")},
                                   this);
    for (QTableView *grid : {page_.DBGrid2, itens_.DBGrid6}) {
        grid->setModel(similares_);
        grid->horizontalHeader()->show();
        shared::ui::fitColumnsToTitles(grid);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    page_.EditPesqProd->installEventFilter(this);
    for (QRadioButton *button : {page_.RadioButtonDescricao, page_.RadioButtonNFabricante, page_.RadioButtonCodBarra})
        connect(button, &QRadioButton::clicked, this, [this] { modeClicked(); });
    connect(page_.Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(page_.ButtonVoltar, &QPushButton::clicked, this, [this] { ButtonVoltarClick(); });
}

bool ProductSearch::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if (!press && !release) return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    try {
        if (watched == page_.EditPesqProd) {
            if (press && (key->key() == Qt::Key_Down || shared::ui::isEnter(key))) {
                page_.DBGridPesqProd->setFocus();
                return true;
            }
            if (release) liveSearch();
        } else if (watched == page_.DBGridPesqProd) {
            if (press && shared::ui::isEnter(key)) {
                chooseFromTab();
                return true;
            }
            // The grid moves on the press first; the details follow the row it reached.
            if (release && !page_.EditPesqProd->text().trimmed().isEmpty()) details();
        } else if (watched == w_.DBGridProdutos) {
            if (press && shared::ui::isEnter(key)) {
                chooseFromList();
                return true;
            }
            if (press && key->key() == Qt::Key_Escape) {
                closeList();
                return true;
            }
            if (release) details();
        }
    } catch (const std::exception &e) {
        TratarErro(e);
        return press;
    }
    return QObject::eventFilter(watched, event);
}

ProductSearchMode ProductSearch::mode() const
{
    if (page_.RadioButtonNFabricante->isChecked()) return ProductSearchMode::Fabricante;
    if (page_.RadioButtonCodBarra->isChecked()) return ProductSearchMode::PecaFabricante;
    return ProductSearchMode::CodigoDescricao;
}

void ProductSearch::reloadLists()
{
    tabModel_->reload();
    productListModel(w_.DBGridProdutos).reload();
    if (IBQueryPesqProdutos.current()) page_.DBGridPesqProd->setCurrentIndex(tabModel_->index(0, 0));
}

void ProductSearch::openProductSearch()
{
    IBQueryPesqProdutos.close();
    reloadLists();
    page_.EditPesqProd->clear();
    page_.EditPesqProd->setFocus();
}

void ProductSearch::liveSearch()
{
    const QString texto = page_.EditPesqProd->text();
    if (texto.trimmed().isEmpty()) return;
    IBQueryPesqProdutos.close();
    reloadLists();
    searchProducts(dm_, mode(), texto);
    reloadLists();
    if (mode() == ProductSearchMode::CodigoDescricao)
        if (const ProductRecord *product = IBQueryPesqProdutos.current()) similar(product->code());
}

void ProductSearch::modeClicked()
{
    IBQueryPesqProdutos.close();
    reloadLists();
    for (QLabel *price : {itens_.Label82, itens_.Label84, itens_.Label83}) price->setText(QStringLiteral("0,00"));
    TQBuscaSimilar.close();
    similares_->setRows({});
    page_.EditPesqProd->clear();
    page_.EditPesqProd->setFocus();
}

// BuscarSimilar with its list shown; a failure goes to the error handler
// and leaves the list closed.
void ProductSearch::similar(const QString &codigo)
{
    try {
        BuscarSimilar(dm_, codigo);
    } catch (const std::exception &e) {
        TQBuscaSimilar.close();
        TratarErro(e);
    }
    std::vector<QStringList> rows;
    for (const SimilarProduct &p : TQBuscaSimilar.rows())
        rows.push_back({QString::number(p.codigo), p.descricao, money2(p.pvenda), text::CurrToStr(p.descMax),
                        money2(p.pAvista()), text::CurrToStr(p.est1), money2(p.promocao)});
    similares_->setRows(std::move(rows));
}

// The product's pictures; without one both boxes are emptied.
void ProductSearch::pictures(const QString &codigo)
{
    const ProductPictures files = productPictures(dm_, codigo);
    w_.Image1->setPixmap(files.imagem.isEmpty() ? QPixmap() : QPixmap(files.imagem));
    w_.Image2->setPixmap(files.reduzida.isEmpty() ? QPixmap() : QPixmap(files.reduzida));
}

void ProductSearch::details()
{
    const ProductRecord *product = IBQueryPesqProdutos.current();
    if (!product) return;
    const ProductRecord p = *product;
    const bool itens = itensMode();
    if (itens) pictures(p.code());
    itens_.Label82->setText(money2(itens && vUsarIndiceFinanceiro == kSim ? p.pvenda30Dias : p.pvenda));
    itens_.Label84->setText(money2(p.descMax));
    similar(p.code());
    vDescontoCliente = BuscarDescontocliente(dm_, w_.EDCodcli->text(), p.code());
    const QString desconto = vDescontoCliente > text::Currency()
                                 ? text::FormatFloat(QStringLiteral("####0"), vDescontoCliente)
                                 : QString();
    if (itens) order_.cells().setCell(ColDesconto, order_.currentRow(), desconto);
    else itens_.EDDesconto->setText(desconto);
    const QString aVista = money2(p.pcAVista());
    itens_.Label83->setText(aVista);
    if (w_.isTabVisible(&page_)) {
        page_.Label88->setText(money2(p.pvenda));
        page_.Label90->setText(money2(p.descMax));
        page_.Label89->setText(aVista);
    }
}

// The order grid's current row gets the product and its price for the
// row's quantity; so do vPrecoTabela and vPrecoPromocao.
void ProductSearch::quoteIntoOrderRow(const ProductRecord &product)
{
    TextGrid &grid = order_.cells();
    const int row = order_.currentRow();
    grid.setCell(ColCodigo, row, product.code());
    grid.setCell(ColDescricao, row, product.descricao);
    const PriceQuote quote = quotePrice(dm_, product.code(), grid.cell(ColQtde, row));
    if (quote.promotionApplied) grid.setCell(ColDesconto, row, QStringLiteral("0"));
    grid.setCell(ColVrUnit, row, money2(quote.price));
    vPrecoTabela = money2(quote.price);
    vPrecoPromocao = money2(product.promocao);
}

void ProductSearch::showItems()
{
    w_.setTabVisible(&page_, false);
    w_.showPage(&itens_);
}

void ProductSearch::chooseFromTab()
{
    const ProductRecord *current = IBQueryPesqProdutos.current();
    if (page_.EditPesqProd->text().trimmed().isEmpty() || !current) {
        showItems();
        return;
    }
    const ProductRecord product = *current;
    if (itensMode()) {
        quoteIntoOrderRow(product);
    } else {
        itens_.EdCodigo->setText(product.code());
        itens_.EdDesc->setText(product.descricao);
        itens_.EDUnit->setText(money2(BuscarPV(dm_, product.code(), itens_.EDQuant->text())));
        vPrecoTabela = money2(BuscarPV(dm_, product.code(), order_.cells().cell(ColQtde, order_.currentRow())));
        vPrecoPromocao = money2(product.promocao);
    }
    showItems();
    if (itensMode()) {
        order_.setCurrentCell(order_.currentRow(), ColQtde);
        order_.setFocus();
    } else {
        itens_.EDQuant->setFocus();
    }
}

void ProductSearch::Button9Click()
{
    if (const ProductRecord *current = IBQueryPesqProdutos.current()) quoteIntoOrderRow(*current);
    showItems();
    order_.setFocus();
}

void ProductSearch::ButtonVoltarClick()
{
    showItems();
    order_.setCurrentCell(std::max(order_.currentRow(), 0), ColDescricao);
    order_.setFocus();
}

void ProductSearch::chooseFromList()
{
    const ProductRecord *current = IBQueryPesqProdutos.current();
    if (!current) return;
    const ProductRecord product = *current;
    const bool altDesc = product.altdesc == kSim;
    if (itensMode()) {
        takeListedProduct(w_, dm_, order_.currentRow());
        if (altDesc) {
            vPrecoTabela = text::FormatFloat(QStringLiteral("####0.000"), product.pvenda);
            vPrecoPromocao = money2(product.promocao);
        }
        return;
    }
    itens_.EdCodigo->setText(product.code());
    if (altDesc) {
        itens_.EdDesc->setText(u'!' + product.descricao);
        itens_.EDUnit->setText(money2(product.pvenda));
        vPrecoTabela = text::FormatFloat(QStringLiteral("####0.000"), product.pvenda);
        vPrecoPromocao = money2(product.promocao);
    } else {
        itens_.EdDesc->setText(product.descricao);
        itens_.EDUnit->setText(money2(BuscarPV(dm_, product.code(), itens_.EDQuant->text())));
        vPrecoTabela = itens_.EDUnit->text();
    }
    w_.DBGridProdutos->hide();
    w_.PanelPesquisa->hide();
    itens_.EDQuant->setFocus();
}

void ProductSearch::closeList()
{
    w_.DBGridProdutos->hide();
    w_.PanelPesquisa->hide();
    if (itensMode()) {
        order_.setCurrentCell(std::max(order_.currentRow(), 0), ColDescricao);
        order_.setFocus();
    } else {
        itens_.EDQuant->setFocus();
    }
}

void ProductSearch::listDoubleClick()
{
    const ProductRecord *current = IBQueryPesqProdutos.current();
    if (!current || current->codigo == 0) return;
    const QString codigo = current->code();
    TextGrid &grid = order_.cells();
    const int row = order_.currentRow();
    grid.setCell(ColCodigo, row, codigo);
    grid.setCell(ColDescricao, row, current->descricao);
    const ListPrice price = listPrice(dm_, codigo);
    if (price.comPromocao) {
        vDataIniPromocao = price.dataInicio;
        vDataFimPromocao = price.dataFim;
    }
    grid.setCell(ColVrUnit, row, price.unitario);
    vPrecoTabela = price.tabela;
    vPrecoPromocao = price.promocao;
    w_.DBGridProdutos->hide();
    w_.PanelPesquisa->hide();
    order_.setFocus();
}

ProductSearch &productSearchOf(TFormPrincipal &w)
{
    return *static_cast<ProductSearch *>(w.findChild<QObject *>(QStringLiteral("ProductSearch"),
                                                                Qt::FindDirectChildrenOnly));
}

}  // namespace

void bindProductSearch(TFormPrincipal &form, TDM_NEW &dm)
{
    auto *search = new ProductSearch(form, dm);
    search->setObjectName(QStringLiteral("ProductSearch"));
    search->bind();
}

void TFormPrincipal::openProductSearch() { productSearchOf(*this).openProductSearch(); }

void TFormPrincipal::Mostrar_PAvista() { productSearchOf(*this).details(); }

bool TFormPrincipal::MontarGrid(int Tipo)
{
    ProductListModel &model = productListModel(DBGridProdutos);
    QList<ProductListColumn> columns = model.columns();
    const QList<ProductListColumn> start = startColumns();
    for (int column = 0; column <= 12; ++column) columns[column] = start[column];
    if (Tipo == 1) {
        columns[7].title = QStringLiteral("N.Fabrica");
        columns[7].field = QStringLiteral("NFABRICA");
        columns[7].width = DBGridProdutos->columnWidth(7);
    }
    model.setColumns(columns);
    applyWidths(DBGridProdutos, columns);
    return true;
}

void TFormPrincipal::ConfigurarColunasProdutos()
{
    ProductListModel &model = productListModel(DBGridProdutos);
    QList<ProductListColumn> columns = model.columns();
    const auto set = [&columns](int index, const QString &title, const QString &field, bool bold = false) {
        columns[index].title = title;
        columns[index].field = field;
        columns[index].bold = bold;
    };
    const auto setField = [&columns](int index, const QString &field, bool bold = false) {
        columns[index].field = field;
        columns[index].bold = bold;
    };
    if (vBuscaCodigo == 1) {
        setField(0, QStringLiteral("codigo"));
        setField(1, QStringLiteral("descricao"));
        setField(2, QStringLiteral("ref"));
        setField(3, QStringLiteral("EstMedio"));
        setField(4, QStringLiteral("est1"));
        setField(5, QStringLiteral("PVenda"), true);
        if (dm_.VerParamConfTela(QStringLiteral("T_DAV_PVAVISTA")) == kSim)
            set(6, QStringLiteral("PAVista"), QStringLiteral("PCAVISTA"));
        else
            set(6, QStringLiteral("Cód. Fabrica"), QStringLiteral("NFABRICA"));
        setField(7, QStringLiteral("Fabricante"));
        setField(8, QStringLiteral("NFABRICA"));
    }
    if (vBuscaTexto == 1) {
        set(0, QStringLiteral("Código"), QStringLiteral("CODIGO"));
        set(1, QStringLiteral("Descrição do Produto"), QStringLiteral("DESCRICAO"));
        set(2, QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"));
        set(3, QStringLiteral("Ref"), QStringLiteral("REF"));
        set(4, QStringLiteral("Est. Médio"), QStringLiteral("est1"));
        if (vUsarIndiceFinanceiro == kSim) {
            set(5, QStringLiteral("PV. AVista"), QStringLiteral("PVenda"), true);
            set(6, QStringLiteral("PV. APrazo"), QStringLiteral("PVenda30Dias"));
            set(7, QStringLiteral("Fabricante"), QStringLiteral("Fabricante"));
            set(8, QStringLiteral("NFABRICA"), QStringLiteral("NFABRICA"));
        } else {
            set(5, QStringLiteral("P. Venda"), QStringLiteral("PVenda"), true);
            if (vUsarMarkup.trimmed() == QLatin1String("NAO"))
                set(6, QStringLiteral("Cód.Fabrica"), QStringLiteral("NFABRICA"));
        }
    }
    model.setColumns(columns);
    shared::ui::fitColumnsToTitles(DBGridProdutos);
}

}  // namespace dav
