#include "caravela/core/orders/import.h"

#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/settings.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/datamodule/importlock.h"
#include "caravela/core/orders/ordervalues.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/clock/clock.h"

#include <stdexcept>

namespace caravela {

namespace {

void post_pedido(const QString &pedido)
{
    enviaAPI(FieldSalesUrls(lerApiSettings()).postPedido(pedido), {}, QStringLiteral("GET"));
}

// An order written before: the PHP API is told again unless it listed the
// order as imported, for its answer to the first post_pedido may have been lost.
void tellWrittenAgain(const FetchedOrders &orders, const QString &pedido)
{
    if (!orders.markedImported.contains(pedido)) post_pedido(pedido);
}

// Writes the order on row `row` of the order grid, its items read first;
// a failure is told and the order left unwritten.
void importOrder(TDM &dm, FetchedOrders &orders, int row, ImportMode mode, bool again)
{
    const bool todos = mode == ImportMode::Todos;
    const QStringList order = orders.orderGrid.row(row);
    const QString pedido = order[kColPedido];
    try {
        if (!again && hasDav(dm, pedido)) {
            tellWrittenAgain(orders, pedido);
            return;
        }
        trace(QStringLiteral(" - Importando pedido: ") + pedido);
        if (!orderNumber(pedido)) throw std::invalid_argument("Pedido inválido: " + pedido.toStdString());
        const int items = CarregarItensPedido(pedido, orders);
        if (items == 0) throw std::runtime_error("Pedido " + pedido.toStdString() + " sem itens na resposta do servidor");
        const WrittenOrder written =
            writeOrder(dm, {order, &orders.itemGrid, items, mode, again, wallclock::now()});
        if (!written.written) {
            tellWrittenAgain(orders, pedido);
            return;
        }
        if (todos) {
            const QString dav = QString::number(written.numero);
            trace(QStringLiteral("DAV: ") + dav + QStringLiteral(" Pedido: ") + pedido);
            TDM::doSaveLog(QStringLiteral("- DAV: ") + dav + QStringLiteral(" Pedido: ") + pedido);
            for (int i = 1; i <= items; ++i) {
                const QString codigo = orders.itemGrid.cell(kItemCodigo, i);
                trace(QStringLiteral("Item codigo: ") + codigo);
                TDM::doSaveLog(QStringLiteral("Item codigo:  ") + codigo);
            }
        }
        dm.Status({});
        post_pedido(pedido);
    } catch (const std::exception &e) {
        const QString erro = QString::fromUtf8(e.what());
        vProcessando = 0;
        trace((todos ? QStringLiteral("Except: ") : QStringLiteral("Except ")) + erro);
        TDM::doSaveLog(QStringLiteral(" Except: ") + erro);
        dm.Status({});
    }
}

// The row of order `pedido` in the listing; 0 when it is not listed.
int rowOf(const FetchedOrders &orders, const QString &pedido)
{
    if (pedido.isEmpty()) return 0;
    for (int r = 1; r < orders.orderGrid.rowCount(); ++r)
        if (orders.orderGrid.cell(kColPedido, r) == pedido) return r;
    return 0;
}

// Whether every order of the listing has its DAV (or the server holds it
// as imported): only then are no orders left behind the listing's stamp.
bool everyOrderWritten(TDM &dm, const FetchedOrders &orders)
{
    for (int r = 1; r < orders.orderGrid.rowCount(); ++r) {
        const QString pedido = orders.orderGrid.cell(kColPedido, r);
        if (!orders.markedImported.contains(pedido) && !hasDav(dm, pedido)) return false;
    }
    return true;
}

// The stamp moves on to the listing's start once nothing listed is left
// to write; then the orders are fetched again.
void finishImport(TDM &dm, FetchedOrders &orders, const FetchOptions &options)
{
    if (!orders.startStamp.isEmpty() && everyOrderWritten(dm, orders)) {
        QString unused;
        dm.Verif_TabAuxiliar(kStampPedidos, kDescricaoStampPedidos, unused, QStringLiteral("ADICIONAR"),
                             orders.startStamp);
    }
    BuscarPedidos(dm, orders, options);
    dm.Status({});
}

}  // namespace

void Importar_Pedido(TDM &dm, FetchedOrders &orders, const FetchOptions &options, ImportMode modo,
                     const QString &pedido, bool novamente)
{
    if (modo == ImportMode::Selecionado) {
        const int linha = rowOf(orders, pedido);
        if (linha == 0) return;
        if (!vSilencioso) dm.Status(QStringLiteral("Importando Pedido: ") + pedido);
        importOrder(dm, orders, linha, modo, novamente);
        finishImport(dm, orders, options);
        return;
    }
    if (!vSilencioso) dm.Status(QStringLiteral("Importando Pedido(s), aguarde..."));
    QSet<QString> seen;
    for (int r = 1; r < orders.orderGrid.rowCount(); ++r) {
        const QString pedido = orders.orderGrid.cell(kColPedido, r);
        if (pedido.isEmpty()) {
            dm.Status({});
            return;
        }
        if (!vSilencioso) dm.Status(QStringLiteral("Importando pedido: ") + pedido);
        // Listed twice in one answer, an order is still written once.
        if (orders.markedImported.contains(pedido) || seen.contains(pedido)) continue;
        seen.insert(pedido);
        importOrder(dm, orders, r, modo, false);
    }
    finishImport(dm, orders, options);
}

}  // namespace caravela
