// The item entry of the order layout typed into the order grid
// StringGridItem: DadosSG and its steps (code, quantity, price, discount,
// ending the list), the grid's events, the row total and the item counter;
// the steps the item panel shares with it; and the weighing of both layouts.
// The rules of each step are in dav/core/sale/itementry.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/balanca.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/stockrelease.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace dav {

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
const QString kPedido = QStringLiteral("PEDIDO");

using shared::ui::warningBox;

bool supermercado(TDM_NEW &dm)
{
    return dm.switchOn(QStringLiteral("DAV_SUPERMEC")) || vModeloDAV == QLatin1String("PDV");
}

// The details of the product just looked at, emptied when the cursor leaves it.
void clearProductDetails(ItemsPage &itens)
{
    IBQueryPesqProdutos.close();
    for (QLabel *price : {itens.Label82, itens.Label83, itens.Label84}) price->setText(QStringLiteral("0,00"));
}

// "Total:", "Valor Total:" and "Total à Vista:" of the order grid.
void writeOrderFooter(TFormPrincipal &w)
{
    const QString total = money2(w.BuscaValorTotal(kPedido));
    w.TabSheetItens->LabelTotalGeral->setText(total);
    w.LabelGeralVlrTotal->setText(total);
    w.TabSheetItens->LabelTotalVista->setText(money2(w.BuscaValorTotalAVista(kPedido)));
}

// One Enter (or Up, Down) in the order grid, step by step.
class ItemGridEntry {
public:
    ItemGridEntry(TFormPrincipal &w, TDM_NEW &dm)
        : w_(w), dm_(dm), itens_(*w.TabSheetItens), view_(*itens_.StringGridItem), grid_(view_.cells())
    {
    }

    // The current product of the product query chosen from the floating
    // list into `r`, as a code typed there would go: price, serial number,
    // weighing; the list closes.
    void takeListed(int r)
    {
        fillForQuantity(r);
        hideProductList(w_);
        view_.setFocus();
    }

    void run(QChar tecla1, int tecla2)
    {
        const int column = view_.currentColumn();
        if (tecla1 == QChar(u'\r')) {
            if (!startItemEnter(w_)) return;
            const QString text = grid_.cell(column, row());
            if (column == ColDescricao && text.startsWith(u'!')) {
                moveTo(row(), ColQtde);
                return;
            }
            if (column == ColDescricao && text == QLatin1String("0")) {
                endList();
                return;
            }
            vDescontoItem = {};
            w_.vColuna = 0;
            vBuscaCodigo = 0;
            vBuscaTexto = 0;
            switch (column) {
            case ColDescricao: codeEntry(); break;
            case ColQtde: quantityStep(true); break;
            case ColVrUnit: priceStep(); break;
            case ColDesconto: discountStep(); break;
            case ColLB: openNewRow(ColCodigo); break;
            default: break;
            }
        } else if (tecla2 == kKeyUp || tecla2 == kKeyDown) {
            if (column == ColQtde) quantityStep(false);
            else if (column == ColVrUnit && w_.vColuna == 0) priceStep();
            else if (column == ColDesconto) discountStep();
        }
    }

private:
    int row() const { return view_.currentRow(); }
    void moveTo(int row, int column) { view_.setCurrentCell(row, column); }
    void refreshTotals() { w_.RecalculaValores(kPedido); }
    // A new row when the last one is taken (column 0 or 1), the cursor on its description.
    void openNewRow(int testColumn) { moveTo(openEntryRow(grid_, testColumn), ColDescricao); }
    void appendRow()
    {
        grid_.insertRow(grid_.rowCount());
        moveTo(grid_.rowCount() - 1, ColDescricao);
    }
    const ProductRecord &product() const { return *IBQueryPesqProdutos.current(); }

    void endList();
    void codeEntry();
    void notFound(int row);
    void completeRow(int row, bool stockRules);
    void fillForQuantity(int row);
    bool serialNumber(int row);
    void quantityStep(bool enter);
    void refuseQuantity(int row);
    void priceStep();
    void discountStep();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ItemsPage &itens_;
    StringGrid &view_;
    TextGrid &grid_;
};

void ItemGridEntry::endList() { endItemList(w_, dm_, false); }

void ItemGridEntry::codeEntry()
{
    const int r = row();
    const QString typed = grid_.cell(ColDescricao, r);
    const CodeEntry entry = identifyProduct(dm_, typed, orderGridCodeRules(dm_));
    using Outcome = CodeEntry::Outcome;
    switch (entry.outcome) {
    case Outcome::Stopped: return;
    case Outcome::LabelFailed: reportCaught(entry.error); return;
    case Outcome::PrefixFailed:
        grid_.setCell(ColDescricao, r, QString());
        moveTo(r, ColDescricao);
        view_.setFocus();
        reportCaught(entry.error);
        return;
    case Outcome::Auxiliary:
        IBQueryPesqProdutos.open(entry.auxiliary->product ? std::vector{*entry.auxiliary->product}
                                                          : std::vector<ProductRecord>{});
        fillAuxiliaryRow(grid_, r, *entry.auxiliary);
        vCodigoProduto = grid_.cell(ColCodigo, r);
        refreshTotals();
        moveTo(r, ColQtde);
        return;
    default: break;
    }

    grid_.setCell(ColDescricao, r, typed.toUpper());
    switch (entry.outcome) {
    case Outcome::LookupFailed: reportCaught(entry.error); return;
    case Outcome::Barcode:
        IBQueryPesqProdutos.open({*entry.product});
        completeRow(r, true);
        return;
    case Outcome::BarcodeNotFound:
        warningBox(QStringLiteral("Produto não encontrado!"));
        grid_.setCell(ColDescricao, r, QString());
        return;
    case Outcome::Code:
        IBQueryPesqProdutos.open({*entry.product});
        if (dm_.switchOn(QStringLiteral("QTDE_PADRAO1"))) completeRow(r, false);
        else fillForQuantity(r);
        return;
    case Outcome::CodeNotFound:
        if (dm_.switchOn(QStringLiteral("QTDE_PADRAO1"))) {
            warningBox(QStringLiteral("Produto não encontrado!"));
            grid_.setCell(ColDescricao, r, QString());
        } else {
            notFound(r);
        }
        return;
    case Outcome::TextNotFound: notFound(r); return;
    case Outcome::TextHits: {
        openProductQuery(entry.hits);
        // The list covers the top left of the page, wider than its grid.
        const QPoint topLeft = w_.TabSheetItens->mapTo(&w_, QPoint(0, 0));
        w_.PanelPesquisa->setGeometry(topLeft.x(), topLeft.y(), 1050, 300);
        w_.DBGridProdutos->setGeometry(0, 0, 974, 300);
        productListModel(w_.DBGridProdutos).reload();
        w_.PanelPesquisa->show();
        w_.PanelPesquisa->raise();
        w_.DBGridProdutos->show();
        w_.ConfigurarColunasProdutos();
        moveTo(r, ColQtde);
        w_.DBGridProdutos->setFocus();
        return;
    }
    default: return;
    }
}

void ItemGridEntry::notFound(int r)
{
    warningBox(QStringLiteral("Nenhum produto encontrado!"));
    grid_.setCell(ColDescricao, r, QString());
    DeletaLinha(grid_, r);
    openNewRow(ColDescricao);
    refreshTotals();
}

void ItemGridEntry::completeRow(int r, bool stockRules)
{
    const ProductRecord &p = product();
    fillRowComplete(dm_, grid_, r, p);
    vCodigoProduto = p.code();
    w_.Mostrar_PAvista();
    if (stockRules) {
        const StockCheck stock = checkStock(dm_, StockStep::CompletedAtOnce, p.code(), grid_.cell(ColQtde, r));
        if (stock.verdict == StockCheck::Verdict::Blocked) return;
        if (stock.verdict == StockCheck::Verdict::InvalidQuantity) {
            grid_.setCell(view_.currentColumn(), r, QString());
            reportCaught(stock.error);
            return;
        }
    }
    serialNumber(r);
    refreshTotals();
    appendRow();
}

void ItemGridEntry::fillForQuantity(int r)
{
    const ProductRecord p = product();
    fillRowForQuantity(dm_, grid_, r, p);
    vCodigoProduto = p.code();
    if (p.altdesc == kSim) {
        // The seller may change the description first; Enter then goes on to the quantity.
        moveTo(r, ColDescricao);
        return;
    }
    w_.Mostrar_PAvista();
    itens_.Edit9->setText(hasOpenPurchase(dm_, p.code()) ? QStringLiteral("PRODUTO JÁ PEDIDO") : QString());
    if (serialNumber(r)) return;
    if (vProdutoPesado != kSim) {
        hideProductList(w_);
        view_.setFocus();
        moveTo(r, ColQtde);
        return;
    }
    vPeso.clear();
    vChamadaBalanca = 0;
    dialogFactories().FRBalanca(&w_, {});
    if (!confirmedWeight(vPeso)) {
        hideProductList(w_);
        moveTo(r, ColQtde);
        return;
    }
    applyWeight(grid_, r, vPeso);
    appendRow();
    writeOrderFooter(w_);
}

bool ItemGridEntry::serialNumber(int r)
{
    const SerialPick pick = pickSerialNumber(w_, dm_, QStringLiteral("POS12504"));
    if (!pick.offered) return false;
    if (!pick.nserie.isEmpty()) grid_.setCell(ColNSerie, r, pick.nserie);
    moveTo(r, ColQtde);
    view_.setFocus();
    return true;
}

void ItemGridEntry::quantityStep(bool enter)
{
    const int r = row();
    if (grid_.cell(ColQtde, r).isEmpty()) return;
    try {
        confirmQuantityText(dm_, grid_, r);
    } catch (const std::exception &e) {
        TratarErro(e);
        return;
    }
    const RowTotalOutcome total = w_.Recalcular();
    const QString codigo = grid_.cell(ColCodigo, r);
    if (codigo.isEmpty()) {
        DeletaLinha(grid_, r);
        moveTo(std::min(r, grid_.rowCount() - 1), ColQtde);
        view_.setFocus();
        return;
    }
    // A quantity that is no number (Recalcular showed its message) is refused
    // like any other: the total of the quantity before must not stay.
    if (total == RowTotalOutcome::Unreadable) {
        refuseQuantity(r);
        return;
    }
    const QString quantidade = grid_.cell(ColQtde, r);
    const QuantityStep step = checkQuantity(dm_, codigo, quantidade, supermercado(dm_));
    switch (step.outcome) {
    case QuantityStep::Outcome::Refused: refuseQuantity(r); return;
    case QuantityStep::Outcome::Blocked: return;
    case QuantityStep::Outcome::InvalidQuantity:
        grid_.setCell(view_.currentColumn(), r, QString());
        reportCaught(step.error);
        return;
    case QuantityStep::Outcome::Accepted: break;
    }
    if (total == RowTotalOutcome::TooLarge) {
        warningBox(QStringLiteral("Confira a quantidade e o preço unitário deste item!"));
        refuseQuantity(r);
        return;
    }
    if (step.stockChecked && !grid_.cell(ColVrUnit, r).isEmpty())
        grid_.setCell(ColVrTotal, r, money2(rowTotal(cellAmount(quantidade), cellAmount(grid_.cell(ColVrUnit, r)))));
    w_.vColuna = 2;
    if (enter) moveTo(r, ColVrUnit);
}

// A refused quantity leaves the row, with the total it made, so that
// neither the footer nor the save counts it.
void ItemGridEntry::refuseQuantity(int r)
{
    grid_.setCell(ColQtde, r, QString());
    grid_.setCell(ColVrTotal, r, QString());
    refreshTotals();
    moveTo(r, ColQtde);
}

void ItemGridEntry::priceStep()
{
    const int r = row();
    itens_.Edit9->clear();
    clearProductDetails(itens_);
    const QString codigo = grid_.cell(ColCodigo, r);
    // The list price compared with belongs to this row's product, also when
    // the seller came back to a row entered before another product.
    if (!codigo.isEmpty() && vCodigoProduto != codigo) {
        vPrecoTabela = money2(BuscarPV(dm_, codigo, QString()));
        vCodigoProduto = codigo;
    }
    const PriceStep step = confirmTypedPrice(dm_, grid_, r, w_.EDCodcli->text(), supermercado(dm_));
    switch (step.outcome) {
    case PriceStep::Outcome::Refused: return;
    case PriceStep::Outcome::Failed: reportCaught(step.error); return;
    case PriceStep::Outcome::Release:
        moveTo(r, ColVrUnit);
        startPriceRelease(w_);
        return;
    case PriceStep::Outcome::Promotion:
    case PriceStep::Outcome::Accepted: moveTo(r, ColDesconto); return;
    }
}

void ItemGridEntry::discountStep()
{
    const int r = row();
    const DiscountStep step =
        confirmDiscount(dm_, grid_, r, w_.COLUNA_DESCONTO == kSim, w_.EDCodcli->text());
    switch (step.outcome) {
    case DiscountStep::Outcome::Blocked: return;
    case DiscountStep::Outcome::InvalidQuantity:
        grid_.setCell(view_.currentColumn(), r, QString());
        reportCaught(step.error);
        return;
    case DiscountStep::Outcome::Unreadable: moveTo(r, ColQtde); return;
    case DiscountStep::Outcome::Release: startPriceRelease(w_); return;
    case DiscountStep::Outcome::Done: break;
    }
    refreshTotals();
    openNewRow(ColCodigo);
    vPrecoLiberado = QStringLiteral("N");
}

// Which cells the seller may type into: not the code, the total or the
// fixed-price mark, nor the discount when the company works without one.
class ItemGridDelegate : public QStyledItemDelegate {
public:
    using KeyHandler = std::function<bool(QKeyEvent *)>;
    ItemGridDelegate(KeyHandler keys, QObject *parent) : QStyledItemDelegate(parent), keys_(std::move(keys)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int column = index.column();
        if (column == ColCodigo || column == ColVrTotal || column == ColLB) return nullptr;
        if (column == ColDesconto && vTrabDescDav == QLatin1String("NAO")) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    // Enter, Up and Down typed into a cell's editor confirm the cell first,
    // then act as in the grid.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (shared::ui::isEnter(key) || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                keys_(key);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    KeyHandler keys_;
};

// The grid's key, click and selection events.
class ItemGridEvents : public QObject {
public:
    ItemGridEvents(TFormPrincipal &w, TDM_NEW &dm) : QObject(w.TabSheetItens->StringGridItem), w_(w), dm_(dm) {}

    // A key in the grid, or confirmed from a cell's editor (`fromEditor`, whose
    // Up and Down the grid does not see and so are moved here). Answers
    // whether the grid must not act on the key itself.
    bool key(QKeyEvent *event, bool fromEditor)
    {
        StringGrid &view = grid();
        try {
            if (event->key() == Qt::Key_Delete && !fromEditor) {
                deleteRow();
                return true;
            }
            if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
                const int code = event->key() == Qt::Key_Up ? kKeyUp : kKeyDown;
                vDescontoItem = {};
                clearProductDetails(*w_.TabSheetItens);
                w_.DadosSG(QChar(), code);
                // A release started by the step keeps the cursor on its row.
                if (!view.isEnabled()) return true;
                if (fromEditor) {
                    const int target = view.currentRow() + (code == kKeyUp ? -1 : 1);
                    if (target >= 0 && target < view.cells().rowCount())
                        view.setCurrentCell(target, view.currentColumn());
                }
                return false;
            }
            if (shared::ui::isEnter(event) && vLayoutDAV != QLatin1String("CAB")) {
                w_.DadosSG(QChar(u'\r'), 0);
                return true;
            }
        } catch (const std::exception &e) {
            TratarErro(e);
            return true;
        }
        return false;
    }

    void clicked()
    {
        const StringGrid &view = grid();
        const QString codigo = view.cells().cell(ColCodigo, view.currentRow());
        if (codigo.isEmpty()) return;
        try {
            BuscarPV(dm_, codigo, view.cells().cell(ColQtde, view.currentRow()));
        } catch (const std::exception &e) {
            TratarErro(e);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A disabled grid (a release under way) takes no keys.
        if (event->type() == QEvent::KeyPress && grid().isEnabled())
            return key(static_cast<QKeyEvent *>(event), false);
        return QObject::eventFilter(watched, event);
    }

private:
    StringGrid &grid() const { return *w_.TabSheetItens->StringGridItem; }

    void deleteRow()
    {
        if (dialogs::messageBox(QStringLiteral("Confirma exclusão do item selecionada?"), kAviso,
                                dialogs::Icon::Information, dialogs::Button::Yes | dialogs::Button::No) !=
            dialogs::Button::Yes)
            return;
        StringGrid &view = grid();
        TextGrid &cells = view.cells();
        const int r = view.currentRow();
        cells.setCell(view.currentColumn(), r, QString());
        DeletaLinha(cells, r);
        view.setCurrentCell(cells.rowCount() - 1, ColDescricao);
        w_.RecalculaValores(kPedido);
        if (vLayoutDAV == QLatin1String("CAB")) clearItemPanel(w_);
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
};

}  // namespace

void hideProductList(TFormPrincipal &w)
{
    w.DBGridProdutos->hide();
    w.PanelPesquisa->hide();
}

bool startItemEnter(TFormPrincipal &w)
{
    if (w.VerificarFechado()) {
        w.close();
        return false;
    }
    vTela = QStringLiteral("VENDA");
    vPrecoPromocao = QStringLiteral("0");
    vPeso.clear();
    return true;
}

void reportCaught(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

bool EntryEvents::eventFilter(QObject *watched, QEvent *event)
{
    try {
        return handle(watched, event);
    } catch (const std::exception &e) {
        TratarErro(e);
        return true;
    }
}

void endItemList(TFormPrincipal &w, TDM_NEW &dm, bool fromPanel)
{
    ItemsPage &itens = *w.TabSheetItens;
    if (fromPanel && w.VerificarEstoqueItens(kPedido) && vOperacao != QStringLiteral("Orçamento") &&
        vOperacao != QStringLiteral("Devolução")) {
        warningBox(QStringLiteral("Produto(s) sem estoque suficiente codigo(s): \n") + vListaCodigos);
        return;
    }
    const QString revisar = dm.VerParamConfTela(QStringLiteral("DAV_REVISAR_VALORES"));
    if (revisar == kSim || revisar.isEmpty()) {
        dm.Status(QStringLiteral("Aguarde, conferindo valores."));
        const bool revisado = w.Revisar_Valores();
        dm.Status({});
        if (!revisado) {
            // A stopped pass has shown its own message; the group discounts say which rows here.
            if (!vListaCodigos.isEmpty()) warningBox(QStringLiteral("Desconto inválido nos iten(s) ") + vListaCodigos);
            return;
        }
    }
    StringGrid &view = *itens.StringGridItem;
    TextGrid &grid = view.cells();
    if (grid.rowCount() == 1) {
        warningBox(QStringLiteral("Não exite itens nesta venda ainda!"));
        return;
    }
    if (fromPanel) itens.EdDesc->clear();
    else if (grid.cell(ColDescricao, view.currentRow()) == QLatin1String("0"))
        grid.setCell(ColDescricao, view.currentRow(), QString());
    writeOrderFooter(w);

    ClosingPage &fecha = *w.TabSheetFecha;
    w.setTabVisible(w.TabSheetItens, false);
    w.showPage(w.TabSheetFecha);
    if (fecha.EditCodVendedor->text().trimmed().isEmpty()) {
        fecha.EditCodVendedor->setText(vCodFunc);
        fecha.EditNomeVendedor->setText(vNomeFunc);
    }
    // A reopened DAV keeps its customer; the item panel leaves the name as it is.
    if (!fromPanel && w.Label98->text() != QLatin1String("DAV REABERTA")) fecha.EditCliNome->setEnabled(true);
    if (fecha.EditCliNome->isEnabled()) fecha.EditCliNome->setFocus();
    else if (!fecha.EDOP->isHidden()) fecha.EDOP->setFocus();
    else if (fecha.EditOperacao->isEnabled()) fecha.EditOperacao->setFocus();
    else if (fecha.EditAcresDescPorcent->isEnabled()) fecha.EditAcresDescPorcent->setFocus();
}

SerialPick pickSerialNumber(TFormPrincipal &w, TDM_NEW &dm, const QString &posicao)
{
    SerialPick pick;
    if (vCodigoProduto.isEmpty()) return pick;
    vPosicao = posicao;
    try {
        pick.offered = hasSerialsInStock(dm, vCodigoProduto);
    } catch (const std::exception &) {
        // Without the list the product is sold without a serial number.
    }
    if (!pick.offered) return pick;
    try {
        vTipoSupriSang = QStringLiteral("NSERIE");
        vNumSerie.clear();
        dialogFactories().FrSupri_Sang(&w);
        if (!vNumSerie.isEmpty() && QNserie.current()) pick.nserie = QNserie.current()->nserie;
    } catch (const std::exception &) {
        // The serial number is a detail of the row; the sale goes on without it.
    }
    return pick;
}

void bindItemGrid(TFormPrincipal &form, TDM_NEW &dm)
{
    StringGrid *view = form.TabSheetItens->StringGridItem;
    auto *events = new ItemGridEvents(form, dm);
    view->installEventFilter(events);
    view->setItemDelegate(new ItemGridDelegate([events](QKeyEvent *key) { return events->key(key, true); }, view));
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    QObject::connect(view, &QAbstractItemView::clicked, events, [events] { events->clicked(); });
}

// The weighing of the order layout (F7 with order pads, Alt+B): the scale
// dialog in reference mode for the product of the grid's current row, or one
// typed into the dialog. A confirmed weight of a product fills the current
// row with it and opens a new one; otherwise nothing changes. In the PDV
// layout (Alt+B) a confirmed weight becomes the quantity of the code already
// in the code field, which the PDV entry then enters.
void TFormPrincipal::Buscar_Peso()
{
    if (vModeloDAV == QLatin1String("PDV")) {
        // A weighing left with Esc must not bring back the weight of the one before.
        vPeso.clear();
        try {
            dialogFactories().FRBalanca(this, {});
        } catch (const std::exception &e) {
            TratarErro(e);
            return;
        }
        if (!confirmedWeight(vPeso)) return;
        hideProductList(*this);
        TSPDV->EDQtde->setText(quantity3(cellAmount(vPeso)));
        DadosSG_PDV(QChar(u'\r'), 0);
        return;
    }
    StringGrid &view = *TabSheetItens->StringGridItem;
    TextGrid &cells = view.cells();
    const int row = view.currentRow();
    vPeso.clear();
    vChamadaBalanca = 1;
    try {
        const BalancaCampos reference = dialogFactories().FRBalanca(this, {cells.cell(ColCodigo, row), {}, {}});
        if (!confirmedWeight(vPeso) || reference.descricao.isEmpty()) return;
        fillWeighedRow(cells, row, reference.codigo, reference.descricao, vPeso, vPrecoBalanca);
        cells.insertRow(cells.rowCount());
        view.setCurrentCell(cells.rowCount() - 1, ColDescricao);
        writeOrderFooter(*this);
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void takeListedProduct(TFormPrincipal &form, TDM_NEW &dm, int row)
{
    if (IBQueryPesqProdutos.current()) ItemGridEntry(form, dm).takeListed(row);
}

void TFormPrincipal::DadosSG(QChar tecla1, int tecla2)
{
    ItemGridEntry(*this, dm_).run(tecla1, tecla2);
}

RowTotalOutcome TFormPrincipal::Recalcular()
{
    StringGrid &view = *TabSheetItens->StringGridItem;
    const int row = view.currentRow();
    if (view.cells().cell(view.currentColumn(), row).isEmpty()) return RowTotalOutcome::Written;
    const RowTotalOutcome outcome = recalcularRow(view.cells(), row, COLUNA_DESCONTO == kSim);
    if (outcome == RowTotalOutcome::Unreadable)
        warningBox(QStringLiteral("Confira a quantidade e o preço unitário deste item!"));
    if (outcome == RowTotalOutcome::Written) RecalculaValores(kPedido);
    return outcome;
}

void TFormPrincipal::RecalculaValores(const QString &MODELO_DAV, const QString &QtdeItens)
{
    const StringGrid &view = MODELO_DAV == QLatin1String("PDV") ? *TSPDV->SG_PDV : *TabSheetItens->StringGridItem;
    const TextGrid &cells = view.cells();
    const int row = view.currentRow();
    QLabel *count = TabSheetItens->LabelNItens;
    if (!QtdeItens.isEmpty()) {
        count->setText(QtdeItens);
    } else {
        bool counted = false;
        if (row == 0) {
            const bool vazia = cells.cell(view.currentColumn(), row).isEmpty();
            count->setText(vazia ? QStringLiteral("0") : QStringLiteral("1"));
            // The customer may change only while the sale has no items.
            if (vazia) EDCLIENTE->setEnabled(true);
            counted = !vazia;
        }
        if (!counted)
            count->setText(QString::number(cells.cell(0, row).isEmpty() ? cells.rowCount() - 1 : cells.rowCount()));
    }
    const QString total = money2(BuscaValorTotal(MODELO_DAV));
    TabSheetItens->LabelTotalVista->setText(money2(BuscaValorTotalAVista(MODELO_DAV)));
    TabSheetItens->LabelTotalGeral->setText(total);
    LabelGeralVlrTotal->setText(total);
}

void TFormPrincipal::IrParaUltimaLinha_StringGridItem()
{
    StringGrid &view = *TabSheetItens->StringGridItem;
    view.setCurrentCell(openEntryRow(view.cells(), ColDescricao), ColDescricao);
}

}  // namespace dav
