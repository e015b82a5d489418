// The field orders on the "Sincronizar" tab: fetched, shown and imported.
#include "caravela/ui/mainwindow/orders.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/orders/fetch.h"
#include "caravela/core/orders/import.h"
#include "caravela/core/program/state.h"
#include "caravela/ui/mainwindow/mainwindow.h"
#include "caravela/ui/mainwindow/pages/exportar.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "platform/dialogs/dialogs.h"
#include "shared/ui/stringgrid.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace caravela {

namespace {

// StringGrid1DrawCell: the row's colour, the text from the cell's top-left corner.
class OrderCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString importado = index.siblingAtColumn(kColImportado).data().toString();
        option->backgroundBrush = orderRowColour(index.row(), importado);
        option->displayAlignment = Qt::AlignTop | Qt::AlignLeft;
    }
};

// The cells of `from` into the grid shown.
void showCells(const shared::TextGrid &from, shared::TextGrid &shown)
{
    shown.setRowCount(from.rowCount());
    for (int r = 0; r < from.rowCount(); ++r)
        for (int c = 0; c < from.columnCount(); ++c) shown.setCell(c, r, from.cell(c, r));
}

}  // namespace

QColor orderRowColour(int row, const QString &importado)
{
    if (row == 0) return QColor(192, 192, 192);  // silver
    return importado == QLatin1String("SIM") ? QColor(155, 255, 155) : QColor(249, 171, 157);
}

void bindOrderGrids(TFrPrincipal &window)
{
    SincronizarPage &page = *window.TSSinc;
    page.StringGrid1->setItemDelegate(new OrderCellDelegate(page.StringGrid1));
    QObject::connect(page.Button10, &QPushButton::clicked, &window, &TFrPrincipal::Button10Click);
    QObject::connect(page.Button11, &QPushButton::clicked, &window, &TFrPrincipal::Button11Click);
    // The grid's click is its move to another row, by mouse or by keyboard.
    QObject::connect(page.StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, &window,
                     &TFrPrincipal::StringGrid1Click);
}

void TFrPrincipal::Button10Click()
{
    runJob([this](std::stop_token) {
        dm_.ConectarBanco();
        BuscarPedidos(dm_, pedidos_, opcoesBusca_);
    });
}

void TFrPrincipal::Button11Click()
{
    if (TSSinc->RDTodos->isChecked()) {
        runJob([this](std::stop_token) {
            dm_.ConectarBanco();
            Importar_Pedido(dm_, pedidos_, opcoesBusca_, ImportMode::Todos);
        });
        return;
    }
    // The header row is fixed: with none chosen, the first order is the selected one.
    const int row = std::max(TSSinc->StringGrid1->currentRow(), 1);
    const shared::TextGrid &shown = TSSinc->StringGrid1->cells();
    const QString pedido = shown.cell(kColPedido, row);
    const bool marcado = shown.cell(kColImportado, row) == QLatin1String("SIM");
    // The answer is about this order, wherever a fetch run meanwhile lists it.
    if (marcado && dialogs::messageBox(kPerguntaJaImportado, kTituloImportando, dialogs::Icon::Question,
                                       dialogs::Button::Yes | dialogs::Button::No) != dialogs::Button::Yes)
        return;
    runJob([this, pedido, marcado](std::stop_token) {
        dm_.ConectarBanco();
        Importar_Pedido(dm_, pedidos_, opcoesBusca_, ImportMode::Selecionado, pedido, marcado);
    });
}

void TFrPrincipal::StringGrid1Click()
{
    const int row = TSSinc->StringGrid1->currentRow();
    // The header row is fixed: it is never an order.
    if (row < 1) return;
    const QString pedido = TSSinc->StringGrid1->cells().cell(kColPedido, row);
    runJob([this, pedido](std::stop_token) { CarregarItensPedido(pedido, pedidos_); });
}

void TFrPrincipal::showOrders()
{
    showCells(pedidos_.orderGrid, TSSinc->StringGrid1->cells());
    // The titles in the grids' first rows show whole, on one line.
    shared::ui::fitColumnsToTitleRow(TSSinc->StringGrid1);
    // A fetch lists the first order's items: that order is the selected one.
    if (std::exchange(listingsShown_, pedidos_.listings) != pedidos_.listings)
        TSSinc->StringGrid1->setCurrentCell(1, 0);
    showCells(pedidos_.itemGrid, TSSinc->StringGrid2->cells());
    shared::ui::fitColumnsToTitleRow(TSSinc->StringGrid2);
    TSSinc->MemoPedido->setPlainText(MemoPedido.join(u'\n'));
    TSExportar->MemoClientes->setPlainText(MemoClientes.join(u'\n'));
}

}  // namespace caravela
