#pragma once
// The field orders as the last fetch listed them: the cells of the order
// grid StringGrid1 and of the item grid StringGrid2 of the "Sincronizar"
// tab, filled from the PHP API's answers read line by line, and the stamp
// the listing started at. The order import works on what the last fetch
// left here; the window shows it.

#include "shared/core/textgrid.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace caravela {

class TDM;

// Columns of the order grid.
enum OrderColumn {
    kColPedido = 0,
    kColCodFunc = 1,
    kColCodCliente = 2,
    kColNomeCliente = 3,
    kColDesconto = 4,
    kColFormaPgto = 5,
    kColCondPgto = 6,
    kColTotal = 7,
    kColDataEnvio = 8,
    kColImportado = 9,
    kColObs = 10,
};
// Columns of the item grid.
enum ItemColumn {
    kItemPedido = 0,
    kItemCodigo = 1,
    kItemDescricao = 2,
    kItemQtde = 3,
    kItemValor = 4,
    kItemDescontoPct = 5,
    kItemTotalLiquido = 6,
};

struct FetchedOrders {
    // Header row and the orders, one a row; one empty row when none.
    shared::TextGrid orderGrid{2, 11};
    // Header row and the items of one order; one empty row when none.
    shared::TextGrid itemGrid{2, 7};
    // The order whose items itemGrid was last given; empty for none.
    QString itemsOf;
    // When the fetch that listed orderGrid started ("yyyy-MM-dd hh:mm:ss");
    // empty before any fetch.
    QString startStamp;
    // Ids the server listed as imported already (`importado` "1").
    QSet<QString> markedImported;
    // The fetches that emptied the order grid so far: each leaves its first
    // order the selected one, as the items it lists are that order's.
    int listings = 0;
};

// How far back the fetch asks: "Buscar pedidos retroativo " and the day
// count of CBDiasRetro.
struct FetchOptions {
    bool retroativo = true;
    int dias = 2;
};

// The base used when FV_DTSIC_PEDIDO holds nothing.
inline const QString kFirstStamp = QStringLiteral("2023.11.01 01:09:54");

// The datasinc sent for `base` (FV_DTSIC_PEDIDO as read; "0" or empty:
// kFirstStamp): its date less the days at 01:00:00 when retroativo, else
// the base as it is. nullopt when reaching back from a base that is no
// readable stamp.
std::optional<QString> datasincFor(const QString &base, const FetchOptions &options);

// Alimentar_DBGrid: the header row, then one row per order of the answer's
// lines, each order ending at its member "importado" (column 9 "SIM" when
// it is "1" or when `hasDav` finds a DAV made from that order id).
void Alimentar_DBGrid(const QStringList &memoPedido, FetchedOrders &orders,
                      const std::function<bool(const QString &pedido)> &hasDav);

// Whether a DAV was made from order `pedido` (MOV.NDAV_FVENDA); false for
// an id that is no order number.
bool hasDav(TDM &dm, const QString &pedido);

// The item grid from the lines of a get_ped_item answer: the header row,
// then one row per item, each ending at its member "Total_liquido";
// column 5 the discount as a percentage of the item's gross value.
// Answers the number of items. A quantity or amount that is no number
// throws text::ConversionError; an item that closes without its
// Total_liquido (a cut item would be lost) throws std::runtime_error.
int fillItemGrid(const QStringList &lines, shared::TextGrid &itemGrid);

// CarregarItensPedido: the items of order `pedido` from the PHP API into
// the item grid, the answer left in MemoPedido; an empty id only empties
// the grid. Answers the number of items; an answer fillItemGrid cannot
// read leaves the grid empty and throws as it does.
int CarregarItensPedido(const QString &pedido, FetchedOrders &orders);

// The orders the server still holds as not imported; 0 for an empty id,
// no answer or anything unreadable.
int ContarPedidosPendentes(const QString &idEmpresa);

// BuscarPedidos: the new field customers first, then the orders since the
// stamp FV_DTSIC_PEDIDO (as `options` reach back) into the order grid, and
// the items of its first order into the item grid (items it cannot read
// are traced and left out).
void BuscarPedidos(TDM &dm, FetchedOrders &orders, const FetchOptions &options);

}  // namespace caravela
