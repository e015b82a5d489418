#pragma once
// Open DAVs: DAVs saved but not closed at the cash desk (estimates,
// conditional sales, packing lists, imported orders, sales saved without a
// cashier). Their search by number, customer, employee or date, the reading
// of one DAV for its take-over into the sale's grids, and its cancel with a
// history text. Typed values enter the queries as parameters.

#include "dav/core/products/queryrows.h"
#include "dav/core/sale/textgrid.h"
#include "platform/fb/value.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// One DAV of the list.
struct OpenDavRow {
    int numero = 0;
    int codc = 0;
    QString nomecli;
    QDate datamov;
    QString condpgtp;
    QString status;
    int codfunc = 0;
    text::Currency valorvenda;
    QString obs;
    int ndavFvenda = 0;
};

// The criteria of the page "Dav Aberto".
struct OpenDavFilter {
    enum class Criterio { NumDav, Cliente, Funcionario, Data };
    Criterio criterio = Criterio::NumDav;
    QString texto;        // Edit1, upper case (number, customer, employee)
    QString dataDigitada; // MaskEdit1 as typed, "dd/mm/yyyy"
    bool retroativa = true;  // "DAV retroativa"
    bool todas = false;      // "Todas"
};

// The search date: vDataBusca when it holds a date ("dd/mm/yyyy", or with
// "." as the cash menu's reports leave it), otherwise today, which is then
// kept in vDataBusca.
QDate dataBusca();

// Whether the filter has no text to search for (an empty field, or the
// date mask left empty): the search then goes by the check boxes, and with
// neither checked as with "DAV retroativa".
bool emptyTextSearch(const OpenDavFilter &filter);

// The statement of a search and its parameters. A number, employee code or
// date that is none throws text::ConversionError.
struct OpenDavSearch {
    QString sql;
    std::vector<fb::Value> params;
};
OpenDavSearch openDavSearch(const OpenDavFilter &filter, const QDate &dataBusca);

// The DAVs of the filter, in the criterion's order, read by openDavSearch's
// statement; database failures throw fb::Error.
std::vector<OpenDavRow> searchOpenDavs(TDM_NEW &dm, const OpenDavFilter &filter, const QDate &dataBusca);

// The data module's MOV list behind the page's grid: the last search.
extern QueryRows<OpenDavRow> QMovAberto;

// One item of a DAV as the take-over reads it.
struct OpenDavItem {
    QString codp;
    QString descricao;
    text::Currency qtdemov;
    text::Currency valorunit;
    text::Currency descmax;
    text::Currency valortotal;
    QString nserieProd;
    QString prodLb;  // "LB": the unit price was released and stays fixed
};

// A DAV as the take-over puts it back on the screen.
struct OpenDav {
    int numero = 0;
    QString status;  // MOV.STATUS as read, empty when null
    int codc = 0;
    QString nomecli;
    int ndavFvenda = 0;
    QString obs;
    QString obs1;
    QString lote;  // empty when the DAV has none
    int codfunc = 0;
    QString acrecdescont;
    text::Currency porcDesc;
    text::Currency desconto;
    bool reaberto = false;  // TIPO_DAV "REABERTO": another program reopened it
    std::vector<OpenDavItem> items;
};
// The DAV `numero` with its items, in the order they were saved (an item
// whose product was removed since is kept); nullopt when there is no such DAV.
std::optional<OpenDav> readOpenDav(TDM_NEW &dm, int numero);

// The order grid receives one row per item (code, description, quantity,
// unit price and total without sign, discount when above 0, "LB", serial
// number) and one empty row after them.
void fillOrderGridFromDav(TextGrid &grid, const std::vector<OpenDavItem> &items);
// The PDV grid receives one row per item: the running item number
// `itemPdv` (grown by one per row), code, description, quantity, unit price,
// total and "LB"; its empty entry row follows.
void fillPdvGridFromDav(TextGrid &grid, const std::vector<OpenDavItem> &items, int &itemPdv);

// CONSPW.NOMEFUNC of the employee code `codFunc`; empty when there is none.
// A code that is no number throws text::ConversionError.
QString nomeVendedor(TDM_NEW &dm, const QString &codFunc);

// The seller a taken-over DAV keeps: its own, where the company says so
// (CONFTELA F_HER_DAV_ORC "SIM") and the DAV has one; else none, and the
// logged-in user's stays.
std::optional<QString> takenOverSeller(TDM_NEW &dm, const OpenDav &dav);

// Cancels the DAV `numero` with `historico`: MOV gets CANCELA "CANCELADO",
// the history and today as DATA_CANCELAMENTO, and every item CANCELADO
// "CANC", in one transaction. Only while the DAV is still open and not
// cancelled: false, with nothing written, when another station closed,
// re-saved or cancelled it since.
bool cancelOpenDav(TDM_NEW &dm, int numero, const QString &historico);

}  // namespace dav
