// The item panel of the "CAB" layout (PanelItens on "Produtos"): DadosItem,
// the entry of one row field by field (code or text, quantity, unit price,
// discount), the add, alter and cancel buttons, and the order grid's events
// that load a row into the panel. The panel's fields are one row of the
// order grid's columns, so its steps are the order grid's steps of
// dav/core/sale/itementry.h with the panel's differences as their parameters.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/balanca.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/startup/configuracao.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/widgets/focusreason.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/text/numberformat.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace dav {

namespace {

const QString kPedido = QStringLiteral("PEDIDO");
const QString kCampoDescricao = QStringLiteral("DESCRICAO");
const QString kCampoQuantidade = QStringLiteral("QUANTIDADE");
const QString kCampoVrUnit = QStringLiteral("VrUnit");
const QString kCampoDesconto = QStringLiteral("DESCONTO");
constexpr int kPanelRow = 0;
const QPoint kListTopLeft(101, 118);

using shared::ui::warningBox;

bool isCab()
{
    return vLayoutDAV == QLatin1String("CAB");
}

// BTAdicionar.Tag: 1 while the add button works; the grid's events then
// leave the panel alone.
void setAddTag(ItemsPage &itens, int tag)
{
    itens.BTAdicionar->setProperty("Tag", tag);
}

int addTag(const ItemsPage &itens)
{
    return itens.BTAdicionar->property("Tag").toInt();
}

// The panel's fields in the order of the grid's columns 0 to 7.
std::array<QLineEdit *, 8> panelFields(ItemsPage &itens)
{
    return {itens.EdCodigo, itens.EdDesc, itens.EDQuant, itens.EDUnit,
            itens.EDDesconto, itens.EDTotal, itens.EdLB, itens.EDNserie};
}

// The panel as one row of the order grid's columns, for the grid's steps.
TextGrid panelRow(ItemsPage &itens)
{
    TextGrid row(1, kItemGridColumns);
    const auto fields = panelFields(itens);
    for (int column = 0; column < static_cast<int>(fields.size()); ++column)
        row.setCell(column, kPanelRow, fields[static_cast<std::size_t>(column)]->text());
    return row;
}

void showPanelRow(ItemsPage &itens, const TextGrid &row)
{
    const auto fields = panelFields(itens);
    for (int column = 0; column < static_cast<int>(fields.size()); ++column)
        fields[static_cast<std::size_t>(column)]->setText(row.cell(column, kPanelRow));
}

// Columns 0 to 7 of `gridRow` from the panel.
void panelIntoGrid(ItemsPage &itens, TextGrid &grid, int gridRow)
{
    const TextGrid row = panelRow(itens);
    for (int column = ColCodigo; column <= ColNSerie; ++column)
        grid.setCell(column, gridRow, row.cell(column, kPanelRow));
}

// A product priced at its promotion takes no discount: the order grid's
// current row and the discount field lose theirs, whichever asked for the price.
void promotionQuoted(ItemsPage &itens, const PriceQuote &quote)
{
    if (!quote.promotionApplied) return;
    StringGrid &view = *itens.StringGridItem;
    if (view.currentRow() >= 0) view.cells().setCell(ColDesconto, view.currentRow(), QStringLiteral("0"));
    itens.EDDesconto->clear();
}

// Enter from a field or a button's check, step by step; vErroItem says
// whether a step refused.
class PanelEntry {
public:
    PanelEntry(TFormPrincipal &w, TDM_NEW &dm)
        : w_(w), dm_(dm), itens_(*w.TabSheetItens), view_(*itens_.StringGridItem), grid_(view_.cells())
    {
    }

    void run();

private:
    // The step refused; a failure it caught goes to the central handler.
    void refuse(const std::exception_ptr &error = nullptr)
    {
        vErroItem = 1;
        if (error) reportCaught(error);
    }
    void refreshTotals() { w_.RecalculaValores(kPedido); }

    void codeEntry();
    void barcodeIntoGrid(const ProductRecord &product);
    void fillForQuantity(const ProductRecord &product);
    void showList(const ProductHits &hits);
    void quantityStep();
    void refuseQuantity(const std::exception_ptr &error = nullptr);
    void priceStep();
    void discountStep();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    ItemsPage &itens_;
    StringGrid &view_;
    TextGrid &grid_;
};

void PanelEntry::run()
{
    if (!startItemEnter(w_)) return;
    vErroItem = 0;
    // Every add leaves the cursor on the description of the last row; so does a grid never moved in.
    const int column = view_.currentIndex().isValid() ? view_.currentColumn() : int(ColDescricao);
    if (column == ColDescricao) {
        const QString desc = itens_.EdDesc->text();
        if (desc.startsWith(u'!')) {
            view_.setCurrentCell(view_.currentRow(), ColQtde);
            return;
        }
        if (desc == QLatin1String("0")) {
            endItemList(w_, dm_, true);
            return;
        }
    }
    vDescontoItem = {};
    w_.vColuna = 0;
    vBuscaCodigo = 0;
    vBuscaTexto = 0;
    if (vCampoItem == kCampoDescricao) codeEntry();
    else if (vCampoItem == kCampoQuantidade) quantityStep();
    else if (vCampoItem == kCampoVrUnit) priceStep();
    else if (vCampoItem == kCampoDesconto) discountStep();
    else itens_.BTAdicionar->setFocus();
}

void PanelEntry::codeEntry()
{
    const CodeEntryRules rules{LabelEntry::ItemPanel, dm_.switchOn(QStringLiteral("HABIL_TABELA_PRECO")), false,
                               ProductTextSearch::StartsWithDescOrRef};
    const CodeEntry entry = identifyProduct(dm_, itens_.EdDesc->text().trimmed(), rules);
    const auto qtdePadrao = [this] { return dm_.switchOn(QStringLiteral("QTDE_PADRAO1")); };
    const auto notFound = [this](const QString &message) {
        warningBox(message);
        itens_.EdDesc->clear();
        refuse();
    };
    using Outcome = CodeEntry::Outcome;
    switch (entry.outcome) {
    case Outcome::Stopped: refuse(); return;
    case Outcome::PrefixFailed:
        itens_.EdDesc->clear();
        [[fallthrough]];
    case Outcome::LabelFailed:
    case Outcome::LookupFailed:
        refuse(entry.error);
        return;
    case Outcome::Auxiliary: {
        IBQueryPesqProdutos.open(entry.auxiliary->product ? std::vector{*entry.auxiliary->product}
                                                          : std::vector<ProductRecord>{});
        TextGrid row = panelRow(itens_);
        fillAuxiliaryRow(row, kPanelRow, *entry.auxiliary);
        showPanelRow(itens_, row);
        vCodigoProduto = itens_.EdCodigo->text();
        itens_.EDQuant->setFocus();
        return;
    }
    case Outcome::Barcode: barcodeIntoGrid(*entry.product); return;
    case Outcome::Code:
        IBQueryPesqProdutos.open({*entry.product});
        if (qtdePadrao()) {
            TextGrid row = panelRow(itens_);
            const PriceQuote quote = fillRowComplete(dm_, row, kPanelRow, *entry.product);
            showPanelRow(itens_, row);
            promotionQuoted(itens_, quote);
            refreshTotals();
            itens_.EDQuant->setFocus();
        } else {
            fillForQuantity(*entry.product);
        }
        return;
    case Outcome::BarcodeNotFound: notFound(QStringLiteral("Produto não encontrado!")); return;
    case Outcome::CodeNotFound:
        notFound(qtdePadrao() ? QStringLiteral("Produto não encontrado!") : QStringLiteral("Nenhum produto encontrado!"));
        return;
    case Outcome::TextHits: showList(entry.hits); return;
    case Outcome::TextNotFound:
        warningBox(QStringLiteral("Nenhum produto encontrado!"));
        refreshTotals();
        refuse();
        return;
    }
}

// A barcode is a whole item: it goes straight into the grid's empty last
// row, never into a row loaded into the panel to be altered.
void PanelEntry::barcodeIntoGrid(const ProductRecord &product)
{
    IBQueryPesqProdutos.open({product});
    const int row = openEntryRow(grid_, ColCodigo);
    view_.setCurrentCell(row, ColDescricao);
    fillRowComplete(dm_, grid_, row, product);
    vCodigoProduto = product.code();
    w_.Mostrar_PAvista();
    refreshTotals();
    grid_.insertRow(grid_.rowCount());
    view_.setCurrentCell(grid_.rowCount() - 1, ColDescricao);
    // The next code is scanned into an empty field.
    itens_.EdDesc->clear();
    itens_.EdDesc->setFocus();
}

void PanelEntry::fillForQuantity(const ProductRecord &product)
{
    TextGrid row = panelRow(itens_);
    const PriceQuote quote = fillRowForQuantity(dm_, row, kPanelRow, product);
    showPanelRow(itens_, row);
    promotionQuoted(itens_, quote);
    vCodigoProduto = product.code();
    w_.Mostrar_PAvista();
    const SerialPick serial = pickSerialNumber(w_, dm_, QStringLiteral("POS19409"));
    if (!serial.nserie.isEmpty()) itens_.EDNserie->setText(serial.nserie);
    if (vProdutoPesado == kSim) {
        vPeso.clear();
        vChamadaBalanca = 0;
        dialogFactories().FRBalanca(&w_, {});
        if (confirmedWeight(vPeso)) {
            TextGrid weighed = panelRow(itens_);
            applyWeight(weighed, kPanelRow, vPeso);
            showPanelRow(itens_, weighed);
        }
    }
    itens_.EDQuant->setFocus();
}

void PanelEntry::showList(const ProductHits &hits)
{
    openProductQuery(hits);
    productListModel(w_.DBGridProdutos).reload();
    w_.PanelPesquisa->move(kListTopLeft);
    w_.PanelPesquisa->show();
    w_.PanelPesquisa->raise();
    w_.DBGridProdutos->show();
    w_.ConfigurarColunasProdutos();
    w_.DBGridProdutos->setFocus();
}

void PanelEntry::quantityStep()
{
    if (itens_.EDQuant->text().isEmpty()) return;
    itens_.EDQuant->setText(itens_.EDQuant->text().replace(u'.', u','));
    const QuantityStep step =
        checkQuantity(dm_, itens_.EdCodigo->text(), itens_.EDQuant->text(), isSupermarket(dm_));
    switch (step.outcome) {
    case QuantityStep::Outcome::Refused: refuseQuantity(); return;
    case QuantityStep::Outcome::Blocked:
        if (step.globalBlock) itens_.EdDesc->setFocus();
        refuse();
        return;
    // The stock rules' word on a quantity that is no number.
    case QuantityStep::Outcome::InvalidQuantity: refuseQuantity(step.error); return;
    case QuantityStep::Outcome::Accepted: break;
    }
    try {
        totalItemPanel(w_);
    } catch (const std::exception &) {
        // A quantity or price that makes no total: no number (where no stock
        // rule read the quantity) or one too large.
        warningBox(QStringLiteral("Confira a quantidade e o preço unitário deste item!"));
        refuseQuantity();
        return;
    }
    w_.vColuna = 2;
}

// A refused quantity leaves the panel's row without quantity or total, as
// it leaves the order grid's row (the footer, which counts the grid's rows
// only, never had it).
void PanelEntry::refuseQuantity(const std::exception_ptr &error)
{
    itens_.EDQuant->clear();
    itens_.EDTotal->clear();
    itens_.EDQuant->setFocus();
    refuse(error);
}

void PanelEntry::priceStep()
{
    IBQueryPesqProdutos.close();
    productListModel(w_.DBGridProdutos).reload();
    for (QLabel *price : {itens_.Label82, itens_.Label83, itens_.Label84}) price->setText(QStringLiteral("0,00"));
    TextGrid row = panelRow(itens_);
    const PriceStep step = confirmTypedPrice(dm_, row, kPanelRow, w_.EDCodcli->text(), isSupermarket(dm_), true);
    showPanelRow(itens_, row);
    switch (step.outcome) {
    case PriceStep::Outcome::Refused: refuse(); return;
    case PriceStep::Outcome::Failed: refuse(step.error); return;
    case PriceStep::Outcome::Release:
        refuse();
        startPriceRelease(w_);
        return;
    case PriceStep::Outcome::Promotion:
    case PriceStep::Outcome::Accepted: itens_.EDDesconto->setFocus(); return;
    }
}

void PanelEntry::discountStep()
{
    TextGrid row = panelRow(itens_);
    const DiscountStep step =
        confirmDiscount(dm_, row, kPanelRow, w_.COLUNA_DESCONTO == kSim, w_.EDCodcli->text(), true);
    showPanelRow(itens_, row);
    switch (step.outcome) {
    case DiscountStep::Outcome::Blocked:
    case DiscountStep::Outcome::Unreadable: refuse(); return;
    case DiscountStep::Outcome::InvalidQuantity:
        itens_.EDQuant->clear();
        refuse(step.error);
        return;
    case DiscountStep::Outcome::Release:
        refuse();
        startPriceRelease(w_);
        return;
    case DiscountStep::Outcome::Done: break;
    }
    refreshTotals();
    itens_.BTAdicionar->setFocus();
}

void DadosItem(TFormPrincipal &w, TDM_NEW &dm, QChar tecla1)
{
    if (tecla1 == QChar(u'\r')) PanelEntry(w, dm).run();
}

// The row loaded into the panel (CarregarItemNosCampos): only in the "CAB"
// layout and not while the add button works.
void CarregarItemNosCampos(TFormPrincipal &w)
{
    ItemsPage &itens = *w.TabSheetItens;
    if (!isCab() || addTag(itens) != 0) return;
    const StringGrid &view = *itens.StringGridItem;
    const int row = view.currentRow();
    const auto fields = panelFields(itens);
    for (int column = ColCodigo; column <= ColNSerie; ++column)
        fields[static_cast<std::size_t>(column)]->setText(view.cells().cell(column, row));
}

// The buttons' checks: each field's step in turn, as an Enter in it; false
// at the first refusal.
bool panelChecked(TFormPrincipal &w, TDM_NEW &dm, bool alwaysPrice)
{
    const bool fixedPrice = w.TabSheetItens->EdLB->text() == QLatin1String("LB");
    for (const QString &campo : {kCampoQuantidade, kCampoVrUnit, kCampoDesconto}) {
        if (fixedPrice && (campo == kCampoDesconto || (campo == kCampoVrUnit && !alwaysPrice))) continue;
        vCampoItem = campo;
        DadosItem(w, dm, QChar(u'\r'));
        if (vErroItem == 1) return false;
    }
    if (VerificarDescontoGrupo(dm, w.TabSheetItens->EdCodigo->text(), w.TabSheetItens->EDDesconto->text()))
        return true;
    warningBox(QStringLiteral("Desconto inexistente no GRUPO,VERIFIQUE!"));
    w.TabSheetItens->EdLB->clear();
    w.TabSheetItens->EDDesconto->setFocus();
    return false;
}

// The panel's product and quantity are given; the message says which is not.
bool panelFilled(ItemsPage &itens, bool focusQuantity)
{
    if (itens.EdCodigo->text().isEmpty()) {
        warningBox(QStringLiteral("Produto não informado,VERIFIQUE!"));
        itens.EdDesc->setFocus();
        return false;
    }
    if (itens.EDQuant->text().isEmpty()) {
        warningBox(QStringLiteral("Quantidade não informado,VERIFIQUE!"));
        if (focusQuantity) itens.EDQuant->setFocus();
        return false;
    }
    return true;
}

void BTAdicionarClick(TFormPrincipal &w, TDM_NEW &dm)
{
    ItemsPage &itens = *w.TabSheetItens;
    setAddTag(itens, 1);
    if (!panelFilled(itens, true) || !panelChecked(w, dm, false)) return;
    StringGrid &view = *itens.StringGridItem;
    TextGrid &grid = view.cells();
    // An item is only ever added into the empty last row.
    const int row = openEntryRow(grid, ColCodigo);
    view.setCurrentCell(row, ColDescricao);
    panelIntoGrid(itens, grid, row);
    grid.setCell(ColBase, row, QString());
    w.RecalculaValores(kPedido);
    grid.insertRow(grid.rowCount());
    view.setCurrentCell(grid.rowCount() - 1, ColDescricao);
    clearItemPanel(w);
}

void BTAlterarClick(TFormPrincipal &w, TDM_NEW &dm)
{
    ItemsPage &itens = *w.TabSheetItens;
    setAddTag(itens, 0);
    if (!panelFilled(itens, false) || !panelChecked(w, dm, true)) return;
    StringGrid &view = *itens.StringGridItem;
    TextGrid &grid = view.cells();
    const int row = view.currentRow();
    if (row < 0) return;
    panelIntoGrid(itens, grid, row);
    // The altered price is the one the financial index applies to from now on.
    grid.setCell(ColBase, row, itens.EDUnit->text());
    w.RecalculaValores(kPedido);
    view.setCurrentCell(grid.rowCount() - 1, ColDescricao);
    clearItemPanel(w);
}

void BTCancelarClick(TFormPrincipal &w)
{
    ItemsPage &itens = *w.TabSheetItens;
    for (QLineEdit *field : {itens.EdCodigo, itens.EdDesc, itens.EDQuant, itens.EDUnit, itens.EDDesconto, itens.EDTotal})
        field->clear();
    itens.EdDesc->setFocus();
}

// Entering a field names the step its Enter runs.
void panelFieldEntered(TFormPrincipal &w, TDM_NEW &dm, QObject *field)
{
    ItemsPage &itens = *w.TabSheetItens;
    if (field == itens.EdDesc) {
        if (dm.switchOn(QStringLiteral("HABVI_DAV_CL")) && w.CODIGO_CLIENTE.isEmpty()) {
            w.EDCLIENTE->selectAll();
            w.EDCLIENTE->setFocus();
            warningBox(QStringLiteral("Nenhum cliente encontrado, VERIFIQUE!"));
            w.EDCLIENTE->clear();
            return;
        }
        setAddTag(itens, 0);
        vCampoItem = kCampoDescricao;
    } else if (field == itens.EDQuant) {
        hideProductList(w);
        vCampoItem = kCampoQuantidade;
    } else if (field == itens.EDUnit) {
        vCampoItem = kCampoVrUnit;
        itens.EdLB->clear();
    } else if (field == itens.EDDesconto) {
        vCampoItem = kCampoDesconto;
        vPrecoLiberado = QStringLiteral("N");
        itens.EdLB->clear();
    }
}

// Enter in the quantity field prices the product for it.
void priceForQuantity(TFormPrincipal &w, TDM_NEW &dm)
{
    ItemsPage &itens = *w.TabSheetItens;
    const PriceQuote quote = quotePrice(dm, itens.EdCodigo->text(), itens.EDQuant->text());
    promotionQuoted(itens, quote);
    itens.EDUnit->setText(money2(quote.price));
    vPrecoTabela = itens.EDUnit->text();
    itens.EDUnit->setFocus();
}

// The panel's fields and buttons, and the order grid's events in the "CAB" layout.
class ItemPanelEvents : public EntryEvents {
public:
    ItemPanelEvents(TFormPrincipal &w, TDM_NEW &dm) : EntryEvents(w.TabSheetItens->PanelItens), w_(w), dm_(dm) {}

protected:
    bool handle(QObject *watched, QEvent *event) override
    {
        ItemsPage &itens = *w_.TabSheetItens;
        StringGrid &grid = *itens.StringGridItem;
        if (watched == &grid || watched == grid.viewport()) return gridEvent(event);
        if (event->type() == QEvent::FocusIn && movedInsideWindow(event)) {
            panelFieldEntered(w_, dm_, watched);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == itens.EdDesc && key->key() == Qt::Key_Down && itens.EdDesc->text().isEmpty()) {
            // Only a grid with rows below the first has one to go to.
            if (grid.cells().rowCount() > 1) {
                grid.setCurrentCell(1, ColDescricao);
                grid.setFocus();
            }
            return true;
        }
        if (!shared::ui::isEnter(event)) return false;
        DadosItem(w_, dm_, QChar(u'\r'));
        if (watched == itens.EDQuant && vErroItem != 1) priceForQuantity(w_, dm_);
        return true;
    }

private:
    bool gridEvent(QEvent *event)
    {
        if (!isCab()) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            CarregarItemNosCampos(w_);
            const auto *key = static_cast<QKeyEvent *>(event);
            if (shared::ui::isEnter(event)) {
                w_.TabSheetItens->EDQuant->setFocus();
                return true;
            }
            // The rows are altered through the panel, never typed into.
            return !key->text().isEmpty() && key->text().at(0).isPrint();
        }
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease: CarregarItemNosCampos(w_); return false;
        case QEvent::MouseButtonDblClick: CarregarItemNosCampos(w_); return true;
        default: return false;
        }
    }

    TFormPrincipal &w_;
    TDM_NEW &dm_;
};

}  // namespace

void bindItemPanel(TFormPrincipal &form, TDM_NEW &dm)
{
    ItemsPage &itens = *form.TabSheetItens;
    auto *events = new ItemPanelEvents(form, dm);
    for (QObject *watched : std::initializer_list<QObject *>{itens.EdDesc, itens.EDQuant, itens.EDUnit,
                                                             itens.EDDesconto, itens.StringGridItem,
                                                             itens.StringGridItem->viewport()})
        watched->installEventFilter(events);
    setAddTag(itens, 0);
    const auto guarded = [](auto action) {
        return [action] {
            try {
                action();
            } catch (const std::exception &e) {
                TratarErro(e);
            }
        };
    };
    QObject::connect(itens.BTAdicionar, &QPushButton::clicked, events,
                     guarded([&form, &dm] { BTAdicionarClick(form, dm); }));
    QObject::connect(itens.BTAlterar, &QPushButton::clicked, events,
                     guarded([&form, &dm] { BTAlterarClick(form, dm); }));
    QObject::connect(itens.BTCancelar, &QPushButton::clicked, events, [&form] { BTCancelarClick(form); });
}

void clearItemPanel(TFormPrincipal &form)
{
    for (QLineEdit *field : panelFields(*form.TabSheetItens)) field->clear();
    form.TabSheetItens->EdDesc->setFocus();
}

void totalItemPanel(TFormPrincipal &form)
{
    const TextGrid row = panelRow(*form.TabSheetItens);
    const RowFigures figures = rowFigures(row, kPanelRow, true);
    vDescontoItem = figures.desconto;
    form.TabSheetItens->EDTotal->setText(money2(rowTotal(figures.quantidade, figures.preco, figures.desconto)));
}

}  // namespace dav
