// The PDV layout's barcode grid SG_PDV on the tab "Caixa": DadosSG_PDV, the
// entry run by Enter in the code, quantity and unit price fields, with its
// panels and dialogs; the grid's drawing and its last row; the cancel of one
// item; and the tab "Pesq. Produto PDV", from which the cashier takes a
// product's barcode. The entry's decisions are in dav/core/sale/pdventry.h.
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
#include "dav/core/sale/pdventry.h"
#include "dav/core/sale/quantityprice.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/pdvsearchpage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/widgets/productlistmodel.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"
#include "shared/ui/warningbox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace dav {

namespace {

const QString kPdv = QStringLiteral("PDV");
const QString kZero = QStringLiteral("0,00");
const QSize kListSize(907, 300);

using shared::ui::warningBox;

// The product query changed: both lists that show it read it again.
void reloadProductLists(TFormPrincipal &w)
{
    productListModel(w.DBGridProdutos).reload();
    productListModel(w.TSPesqProdPDV->DBGrid4).reload();
}

void backToCheckout(TFormPrincipal &w)
{
    w.setTabVisible(w.TSPesqProdPDV, false);
    w.showPage(w.TSPDV);
    w.TSPDV->EDCodBarra->setFocus();
}

// PesquisarProdutoPDV: the products of the search field's text.
void PesquisarProdutoPDV(TFormPrincipal &w, TDM_NEW &dm)
{
    PdvSearchPage &page = *w.TSPesqProdPDV;
    const QString texto = page.EDBuscaProdPDV->text();
    // The search follows the order layout's mode "Código, Cod.Barra, Descrição", its only one here.
    if (texto.trimmed().isEmpty() || !w.TabSheetPesqProd->RadioButtonDescricao->isChecked()) return;
    IBQueryPesqProdutos.close();
    try {
        IBQueryPesqProdutos.open(searchByCodeOrDescription(dm, texto));
    } catch (const std::exception &e) {
        reloadProductLists(w);
        TratarErro(e);
        return;
    }
    reloadProductLists(w);
    if (IBQueryPesqProdutos.currentIndex() >= 0)
        page.DBGrid4->setCurrentIndex(page.DBGrid4->model()->index(IBQueryPesqProdutos.currentIndex(), 0));
}

// Enter on a listed product: its own barcode goes into the code field, for
// the cashier to enter it there.
void takeListedProduct(TFormPrincipal &w)
{
    const int row = w.TSPesqProdPDV->DBGrid4->currentIndex().row();
    IBQueryPesqProdutos.setCurrentIndex(row);
    const ProductRecord *product = IBQueryPesqProdutos.current();
    w.TSPDV->EDCodBarra->clear();
    w.TSPDV->EDCodBarra->setText(product ? product->codigoBarra : QString());
    backToCheckout(w);
}

// One Enter in the PDV entry fields, step by step.
class PdvEntry {
public:
    PdvEntry(TFormPrincipal &w, TDM_NEW &dm)
        : w_(w), dm_(dm), page_(*w.TSPDV), view_(*page_.SG_PDV), grid_(view_.cells())
    {
    }

    void run();

private:
    int lastRow() const { return grid_.rowCount() - 1; }
    void selectLastRow() { view_.setCurrentCell(lastRow(), PdvColCodigo); }
    void appendEntryRow()
    {
        grid_.insertRow(grid_.rowCount());
        selectLastRow();
    }
    void refreshTotals() { w_.RecalculaValores(kPdv); }

    bool quantityPrefix();
    void refuseQuantity();
    void showSearch(const QString &text);
    bool found(const PdvLookup &lookup);
    void showPanel(const QString &title);
    void notFound();
    void showList(const ProductHits &hits);
    void enter(const ProductRecord &product, text::Currency quantity, const QString &typed, bool quantityWithCode,
               bool quantityAndPrice);
    void connectionFailure(const std::exception &e);

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    CheckoutPage &page_;
    StringGrid &view_;
    TextGrid &grid_;
};

void PdvEntry::run()
{
    selectLastRow();
    page_.EDQtde->setText(page_.EDQtde->text().replace(u'.', u','));
    page_.EDVrUnit->setText(dialogPriceText(page_.EDVrUnit->text()));
    if (w_.VerificarFechado()) {
        w_.close();
        return;
    }
    vTela = QStringLiteral("VENDAS");
    vPrecoPromocao = QStringLiteral("0");
    vPeso.clear();
    if (page_.EDCodBarra->text().trimmed().startsWith(u'!')) return;
    vDescontoItem = {};
    w_.vColuna = 0;
    const bool quantityWithCode = page_.EDCodBarra->text().contains(u'*');
    if (!quantityPrefix()) return;

    QString s = page_.EDCodBarra->text().trimmed();
    if (s.isEmpty()) return;
    vChamadaBalanca = 0;
    vCodigoDigitado = s;
    const PdvCodeText code = classifyPdvText(s, dm_.switchOn(QStringLiteral("PQ_DESAB_DAV")));
    if (code.quantityAndPrice) {
        page_.EDCodBarra->setText(code.text);
        s = code.text;
    }
    if (code.search) {
        showSearch(s);
        return;
    }

    if (page_.EDQtde->text().isEmpty()) page_.EDQtde->setText(QStringLiteral("1"));
    const text::Currency typedQuantity = text::StrToCurr(page_.EDQtde->text());
    if (negativeOutsideReturn(typedQuantity)) {
        refuseQuantity();
        return;
    }
    ++vItemPDV;
    IBQueryPesqProdutos.close();
    reloadProductLists(w_);
    const PdvLookup lookup = identifyPdvProduct(dm_, s, typedQuantity);
    if (found(lookup)) enter(*lookup.product, lookup.quantity, s, quantityWithCode, code.quantityAndPrice);
}

// The "*" prefix: its quantity goes into the quantity field and its code
// stays in the code field, unless a product sold by the unit is refused the
// fraction. False when the entry stops.
bool PdvEntry::quantityPrefix()
{
    const PdvPrefix prefix = readPdvPrefix(page_.EDCodBarra->text().trimmed());
    if (!prefix.given) return true;
    page_.EDCodBarra->setText(prefix.code);
    if (dm_.switchOn(QStringLiteral("VEND_UND_FRAC"))) {
        if (const std::optional<QString> descricao = refusedFraction(dm_, prefix.code, prefix.quantity)) {
            UnidadeFracionaPanel &panel = *w_.PUnidadeFranciona;
            panel.Label164->setText(*descricao);
            panel.Label166->setText(QStringLiteral("Qtde ") + text::CurrToStr(prefix.quantity));
            panel.Panel18->show();
            showPanel(QStringLiteral("Não pode fracionar produto UN"));
            page_.EDCodBarra->clear();
            page_.EDQtde->clear();
            return false;
        }
    }
    page_.EDQtde->setText(text::CurrToStr(prefix.quantity));
    return true;
}

// A quantity the entry takes no item for: said, and the quantity field
// ready to be typed again, the code staying in its field.
void PdvEntry::refuseQuantity()
{
    warningBox(kQuantidadeObrigatoria);
    page_.EDQtde->setFocus();
    page_.EDQtde->selectAll();
}

void PdvEntry::showSearch(const QString &text)
{
    IBQueryPesqProdutos.close();
    reloadProductLists(w_);
    w_.TabSheetPesqProd->EditPesqProd->clear();
    w_.setTabVisible(w_.TabSheetItens, false);
    w_.setTabVisible(w_.TSPDV, false);
    w_.showPage(w_.TSPesqProdPDV);
    w_.TSPesqProdPDV->EDBuscaProdPDV->setText(text);
    PesquisarProdutoPDV(w_, dm_);
    w_.TSPesqProdPDV->DBGrid4->setFocus();
}

// What the look-up found; true when it is a product to enter.
bool PdvEntry::found(const PdvLookup &lookup)
{
    using Outcome = PdvLookup::Outcome;
    switch (lookup.outcome) {
    case Outcome::Found: return true;
    case Outcome::LabelNotFound:
    case Outcome::Stopped: return false;
    case Outcome::Failed: reportCaught(lookup.error); return false;
    case Outcome::SplitFailed:
        grid_.setCell(PdvColCodigo, lastRow(), QString());
        selectLastRow();
        view_.setFocus();
        reportCaught(lookup.error);
        return false;
    case Outcome::LookupFailed:
        try {
            std::rethrow_exception(lookup.error);
        } catch (const std::exception &e) {
            connectionFailure(e);
        }
        return false;
    case Outcome::BarcodeNotFound:
        w_.PUnidadeFranciona->Panel18->hide();
        showPanel(QStringLiteral("Produto não encontrado!"));
        page_.EDCodBarra->clear();
        return false;
    case Outcome::NotFound: notFound(); return false;
    case Outcome::List: showList(lookup.hits); return false;
    }
    return false;
}

void PdvEntry::showPanel(const QString &title)
{
    UnidadeFracionaPanel &panel = *w_.PUnidadeFranciona;
    panel.Label165->setText(title);
    panel.show();
    panel.raise();
    panel.BTClicaOK->setFocus();
}

void PdvEntry::notFound()
{
    warningBox(QStringLiteral("Nenhum produto encontrado!"));
    DeletaLinha(grid_, lastRow());
    if (!grid_.cell(PdvColCodigo, lastRow()).isEmpty()) grid_.insertRow(grid_.rowCount());
    selectLastRow();
    refreshTotals();
}

void PdvEntry::showList(const ProductHits &hits)
{
    openProductQuery(hits);
    reloadProductLists(w_);
    w_.PanelPesquisa->setGeometry(QRect(page_.mapTo(&w_, QPoint(0, 0)), kListSize));
    w_.DBGridProdutos->setGeometry(QRect(QPoint(0, 0), kListSize));
    w_.PanelPesquisa->show();
    w_.PanelPesquisa->raise();
    w_.DBGridProdutos->show();
    w_.ConfigurarColunasProdutos();
    if (w_.PageControl->currentWidget() == w_.TSPesqProdPDV) w_.DBGridProdutos->setFocus();
}

void PdvEntry::enter(const ProductRecord &product, text::Currency quantity, const QString &typed,
                     bool quantityWithCode, bool quantityAndPrice)
{
    text::Currency q = quantity;
    try {
        page_.Panel8->setText(product.descricao);
        const bool weighs =
            pdvWeighs(product, typed, quantityWithCode || quantityAndPrice, dm_.switchOn(QStringLiteral("HAB_BAL_KG")));

        PdvItem item;
        if (quantityAndPrice) {
            vCodigoProduto = product.code();
            const QuantidadePreco asked{TTipoQP::tPQ, q, BuscarPV(dm_, product.code(), quantity3(q)),
                                        w_.EDCodcli->text()};
            vPrecoTabela = money2(asked.Valor);
            const QuantidadePreco answer = dialogFactories().frmQuantidadePreco(&w_, asked);
            q = answer.Quantidade;
            if (negativeOutsideReturn(q)) {
                refuseQuantity();
                return;
            }
            item.dialogPrice = answer.Valor;
            item.releaseMark = pdvReleaseMark(answer.Valor);
        }

        if (weighs) {
            BalancaCampos fields;
            if (q > text::Currency::fromUnits(1)) fields.peso = weightText(q);
            const BalancaCampos weighed = dialogFactories().FRBalanca(&w_, fields);
            page_.EDQtde->setText(weighed.peso);
            if (!confirmedWeight(vPeso)) {
                page_.EDCodBarra->setFocus();
                return;
            }
            q = cellAmount(vPeso);
        }

        const int r = lastRow();
        page_.LabelItens->setText(QString::number(grid_.rowCount()));
        item.quantity = q;
        try {
            fillPdvRow(dm_, grid_, r, product, item);
        } catch (const std::exception &) {
            // A half-filled row would reach the save without its price.
            for (int column = 0; column < kPdvGridColumns; ++column) grid_.setCell(column, r, QString());
            throw;
        }
        try {
            page_.EDCodBarra->clear();
            page_.EDCodBarra->setFocus();
            refreshTotals();
            page_.EDQtde->setText(quantity3(text::Currency::fromUnits(1)));
            page_.EDVrUnit->setText(kZero);
            page_.EDVrTotal->setText(kZero);
        } catch (const std::exception &) {
            // The item is entered; the next entry must not write over it.
            appendEntryRow();
            throw;
        }
        appendEntryRow();
    } catch (const std::exception &e) {
        connectionFailure(e);
    }
}

// A failure from the look-up on: the status window says the connection is
// being tried, the central handler deals with it (and reconnects), and the
// code field is ready again.
void PdvEntry::connectionFailure(const std::exception &e)
{
    w_.Status(QStringLiteral("Erro conexão... AGUARDE ") + QString::number(vTentativasConexao));
    TratarErro(e);
    w_.Status({});
    page_.EDCodBarra->clear();
    page_.EDCodBarra->setFocus();
}

// SG_PDVDrawCell: the text from the top of the cell, to the left in the
// first three columns and to the right in the amounts.
class PdvCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment =
            Qt::AlignTop | (index.column() <= PdvColDescricao ? Qt::AlignLeft : Qt::AlignRight);
    }
};

// Enter in the entry fields, the code field coming into focus, and the keys
// of the search tab.
class PdvEvents : public EntryEvents {
public:
    PdvEvents(TFormPrincipal &w, TDM_NEW &dm) : EntryEvents(w.TSPDV), w_(w), dm_(dm) {}

protected:
    bool handle(QObject *watched, QEvent *event) override
    {
        CheckoutPage &page = *w_.TSPDV;
        PdvSearchPage &search = *w_.TSPesqProdPDV;
        if (watched == page.EDCodBarra && event->type() == QEvent::FocusIn) {
            // EDCodBarraEnter: the company row is read afresh wherever it is needed.
            vModeloDAV = kPdv;
            return false;
        }
        if (watched == search.EDBuscaProdPDV && event->type() == QEvent::KeyRelease) {
            PesquisarProdutoPDV(w_, dm_);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == search.EDBuscaProdPDV || watched == search.DBGrid4) {
            if (key == Qt::Key_Escape) {
                backToCheckout(w_);
                return true;
            }
            if (!shared::ui::isEnter(event) && !(key == Qt::Key_Down && watched == search.EDBuscaProdPDV)) return false;
            if (watched == search.DBGrid4) takeListedProduct(w_);
            else search.DBGrid4->setFocus();
            return true;
        }
        if (!shared::ui::isEnter(event)) return false;
        w_.DadosSG_PDV(QChar(u'\r'), 0);
        return true;
    }

private:
    TFormPrincipal &w_;
    TDM_NEW &dm_;
};

}  // namespace

void bindPdv(TFormPrincipal &form, TDM_NEW &dm)
{
    CheckoutPage &page = *form.TSPDV;
    PdvSearchPage &search = *form.TSPesqProdPDV;
    auto *events = new PdvEvents(form, dm);
    for (QObject *watched : std::initializer_list<QObject *>{page.EDCodBarra, page.EDQtde, page.EDVrUnit,
                                                             search.EDBuscaProdPDV, search.DBGrid4})
        watched->installEventFilter(events);
    page.SG_PDV->setItemDelegate(new PdvCellDelegate(page.SG_PDV));
    // The one search mode is the order layout's first: its click does what that one's does, and the
    // search goes on in this tab's own field.
    QObject::connect(search.RadioButton1, &QRadioButton::clicked, events, [&form] {
        form.TabSheetPesqProd->RadioButtonDescricao->click();
        reloadProductLists(form);
        form.TSPesqProdPDV->EDBuscaProdPDV->setFocus();
    });
    UnidadeFracionaPanel &panel = *form.PUnidadeFranciona;
    QObject::connect(panel.Button13, &QPushButton::clicked, &panel, [&form] {
        form.PUnidadeFranciona->hide();
        form.TSPDV->EDCodBarra->setFocus();
    });
}

void TFormPrincipal::DadosSG_PDV(QChar tecla1, int /*tecla2*/)
{
    if (tecla1 != QChar(u'\r')) return;
    try {
        PdvEntry(*this, dm_).run();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

void TFormPrincipal::IrParaUltimaLinha_SG_PDV()
{
    StringGrid &view = *TSPDV->SG_PDV;
    view.setCurrentCell(openEntryRow(view.cells(), PdvColCodigo), PdvColCodigo);
}

void TFormPrincipal::DeletaLinhaPDV(int Linha)
{
    StringGrid &view = *TSPDV->SG_PDV;
    TextGrid &grid = view.cells();
    if (!removePdvItem(grid, Linha)) {
        warningBox(QStringLiteral("Item não encontrado, VERIFIQUE!"));
        return;
    }
    view.setCurrentCell(grid.rowCount() - 1, PdvColCodigo);
    RecalculaValores(kPdv);
    // The count shown follows the items left.
    TSPDV->LabelItens->setText(QString::number(grid.rowCount() - 1));
}

void TFormPrincipal::openPdvProductSearch()
{
    IBQueryPesqProdutos.close();
    reloadProductLists(*this);
    TabSheetPesqProd->EditPesqProd->clear();
    TSPesqProdPDV->EDBuscaProdPDV->setFocus();
}

}  // namespace dav
