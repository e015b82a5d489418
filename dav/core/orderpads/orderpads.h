#pragma once
// Order pads (COMANDA, one row per item of a pad) kept by an order-taking
// program outside the DAV: the list of open pads and of a pad's items, the
// recall of a pad into the sale's grid, and the closing of the recalled rows
// inside the save. Pad numbers enter the queries as parameters.

#include "dav/core/products/queryrows.h"
#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace fb {
class Transaction;
}

namespace dav {

class TDM_NEW;

// One open pad of the list: its number, customer and address, and the sum
// of its items' totals with two decimals.
struct OpenOrderPad {
    int comanda = 0;
    QString nomeCliente;
    QString endereco;
    text::Currency valorTotal;
};
// The open pads (rows with STATUS "ABERTO"), one line per number, customer
// and address, by number.
std::vector<OpenOrderPad> openOrderPads(TDM_NEW &dm);

// One open item of a pad as its list shows it.
struct OrderPadItem {
    int codProd = 0;
    QString descricao;
    QString obsOpcional;
    text::Currency qtde;
    text::Currency valor;
    text::Currency total;
};
// The open items of pad `comanda`, in the order they were taken.
std::vector<OrderPadItem> orderPadItems(TDM_NEW &dm, int comanda);

// The data module's lists behind the page "Comanda": the open pads, and the
// items of the current one.
extern QueryRows<OpenOrderPad> QComandas;
extern QueryRows<OrderPadItem> QItensComanda;

// One open row of a pad as the recall reads it, priced at the product's
// current PVENDA.
struct OrderPadRow {
    int codProd = 0;
    QString descricao;
    text::Currency qtde;
    text::Currency pvenda;
    QString nomeCliente;
    QString endereco;
};
// A pad recalled into the sale: its number and the open rows read then.
struct RecalledOrderPad {
    int comanda = 0;
    std::vector<OrderPadRow> rows;
};

// The open rows of the pad typed as `numero` (rows of products that exist,
// in the order they were taken); none for a text that is no pad number.
RecalledOrderPad readOrderPad(TDM_NEW &dm, const QString &numero);

// Remembers `pad` as the one the sale on screen recalled; vNumComanda names it.
void rememberRecalledOrderPad(const RecalledOrderPad &pad);
// The pad the sale on screen recalled: empty (number 0, no rows) when
// vNumComanda is empty, as a reset of the sale leaves it, or names another pad.
RecalledOrderPad recalledOrderPad();

// The sale's grid replaced by the pad's rows with a description: code,
// description, quantity, current price and total. The order grid
// ("PEDIDO") gets columns 0, 1, 2, 3, 5 and one empty row after the items;
// the PDV grid gets columns 1 to 5 and its empty entry row.
void fillOrderGridFromPad(TextGrid &grid, const RecalledOrderPad &pad);
void fillPdvGridFromPad(TextGrid &grid, const RecalledOrderPad &pad);

// "Comanda n já foi fechada, VERIFIQUE!": a recalled row is no longer open.
class OrderPadClosedError : public std::runtime_error {
public:
    explicit OrderPadClosedError(int comanda);
};

// Inside the save's transaction: closes (STATUS "FECHADO"), for every
// recalled row with a description, one open row of the pad with the same
// product, description and quantity, and every open row of the pad without
// a description. Rows taken after the recall stay open. Throws
// OrderPadClosedError when a recalled row has no open row left (another
// station closed it). An empty pad closes nothing.
void closeOrderPadRows(fb::Transaction &tx, const RecalledOrderPad &pad);

}  // namespace dav
