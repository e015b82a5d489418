// The page "Comanda": the open order pads and the items of the current one,
// and "Selecionar", which brings a pad's items into the sale's grid at the
// products' current prices. Queries in dav/core/orderpads/orderpads.h.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/orderpads/orderpads.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/opendavspage.h"
#include "dav/ui/mainwindow/pages/orderpadspage.h"
#include "dav/ui/mainwindow/pages/productsearchpage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/mainwindow/searchpages.h"
#include "dav/ui/widgets/stringgrid.h"
#include "dav/ui/widgets/textrowsmodel.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberformat.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace dav {

namespace {

bool isPdv() { return vModeloDAV == QLatin1String("PDV"); }

class OrderPads : public QObject {
public:
    OrderPads(TFormPrincipal &w, TDM_NEW &dm) : QObject(&w), w_(w), dm_(dm), page_(*w.TSComanda) {}

    void bind();
    void loadOpenOrderPads();

protected:
    // The page's own show lists the items of the current pad.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &page_ && event->type() == QEvent::Show && !event->spontaneous()) BuscarItensComanda();
        return QObject::eventFilter(watched, event);
    }

private:
    void BuscarItensComanda();
    void DBGrid1CellClick();
    void BTSelecionarComandaClick();
    void backToEntry();
    void Button5Click();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    OrderPadsPage &page_;
};

void OrderPads::bind()
{
    page_.installEventFilter(this);
    connect(page_.DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                QComandas.setCurrentIndex(current.row());
                BuscarItensComanda();
            });
    for (QTableView *grid : {page_.DBGrid1, page_.DBGrid7}) {
        connect(grid, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
        connect(grid, &QTableView::doubleClicked, this, [this] { BTSelecionarComandaClick(); });
    }
    connect(page_.EdComanda, &QLineEdit::returnPressed, this, [this] { page_.BTSelecionarComanda->setFocus(); });
    connect(page_.BTSelecionarComanda, &QPushButton::clicked, this, [this] { BTSelecionarComandaClick(); });
    connect(page_.Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

void OrderPads::loadOpenOrderPads()
{
    std::vector<OpenOrderPad> pads = openOrderPads(dm_);
    std::vector<QStringList> texts;
    texts.reserve(pads.size());
    for (const OpenOrderPad &pad : pads)
        texts.push_back({QString::number(pad.comanda), pad.nomeCliente, text::moneyText(pad.valorTotal)});
    QComandas.open(std::move(pads));
    page_.Comandas->setRows(std::move(texts));
    if (QComandas.current()) page_.DBGrid1->setCurrentIndex(page_.Comandas->index(0, 0));
    BuscarItensComanda();
    page_.EdComanda->clear();
    page_.EdComanda->setFocus();
}

void OrderPads::BuscarItensComanda()
{
    const OpenOrderPad *pad = QComandas.current();
    if (!pad || pad->comanda == 0) {
        QItensComanda.close();
        page_.ItensComanda->setRows({});
        page_.DBMemo1->clear();
        return;
    }
    std::vector<OrderPadItem> items = orderPadItems(dm_, pad->comanda);
    std::vector<QStringList> texts;
    texts.reserve(items.size());
    for (const OrderPadItem &item : items)
        texts.push_back({item.descricao, item.obsOpcional, text::CurrToStr(item.qtde), text::moneyText(item.valor),
                         text::moneyText(item.total)});
    QItensComanda.open(std::move(items));
    page_.ItensComanda->setRows(std::move(texts));
    page_.DBMemo1->setPlainText(pad->endereco);
}

void OrderPads::DBGrid1CellClick()
{
    if (const OpenOrderPad *pad = QComandas.current()) page_.EdComanda->setText(QString::number(pad->comanda));
    BuscarItensComanda();
}

void OrderPads::BTSelecionarComandaClick()
{
    const QString numero = page_.EdComanda->text().trimmed();
    if (numero.isEmpty()) {
        backToEntry();
        w_.TabSheetItens->StringGridItem->setFocus();
        return;
    }
    const auto tipo = dm_.empresa(QStringLiteral("TIPO_COMANDA"));
    if (tipo && tipo->value(0).asString() == QLatin1String("SISTEMA WINDOWS")) {
        const RecalledOrderPad pad = readOrderPad(dm_, numero);
        if (pad.rows.empty()) {
            dialogs::showMessage(QStringLiteral("Comanda sem itens!"));
            page_.EdComanda->setFocus();
            return;
        }
        vNumComanda = numero;
        rememberRecalledOrderPad(pad);
        if (isPdv()) {
            StringGrid &grid = *w_.TSPDV->SG_PDV;
            fillPdvGridFromPad(grid.cells(), pad);
            grid.setCurrentCell(grid.cells().rowCount() - 1, 1);
            w_.RecalculaValores(QStringLiteral("PDV"));
            w_.TabSheetFecha->EditCliNome->setText(pad.rows.back().nomeCliente);
            w_.TabSheetFecha->EDCodCliente->setText(QStringLiteral("1"));
        } else {
            StringGrid &grid = *w_.TabSheetItens->StringGridItem;
            fillOrderGridFromPad(grid.cells(), pad);
            grid.setCurrentCell(grid.cells().rowCount() - 1, ColDescricao);
            w_.RecalculaValores(QStringLiteral("PEDIDO"));
        }
    }
    backToEntry();
    w_.Posicionar_Tela_Principal();
}

// The sale's tabs hidden but "Produtos", the order grid on its last row.
void OrderPads::backToEntry()
{
    for (QWidget *page : std::initializer_list<QWidget *>{w_.TabSheetItens, w_.TabSheetFecha, w_.TabSheetContaRec,
                                                          w_.TSCheque, w_.TabSheetPesqProd, w_.TSDavAberto})
        w_.setTabVisible(page, false);
    w_.showPage(w_.TabSheetItens);
    w_.IrParaUltimaLinha_StringGridItem();
}

void OrderPads::Button5Click()
{
    if (vModeloDAV == QLatin1String("PEDIDO")) {
        w_.showPage(w_.TabSheetItens);
        w_.setTabVisible(w_.TSComanda, false);
        w_.TabSheetItens->StringGridItem->setFocus();
    } else if (isPdv()) {
        w_.showPage(w_.TSPDV);
        w_.setTabVisible(w_.TSComanda, false);
        w_.TSPDV->EDCodBarra->setFocus();
    }
}

}  // namespace

void bindOrderPads(TFormPrincipal &form, TDM_NEW &dm)
{
    auto *orderPads = new OrderPads(form, dm);
    orderPads->setObjectName(QStringLiteral("OrderPads"));
    orderPads->bind();
}

void TFormPrincipal::loadOpenOrderPads()
{
    static_cast<OrderPads *>(findChild<QObject *>(QStringLiteral("OrderPads"), Qt::FindDirectChildrenOnly))
        ->loadOpenOrderPads();
}

}  // namespace dav
