#pragma once
// What the main window's constructor binds of the item entries (the order
// grid, the item panel, the PDV grid), the steps they share, and the start of
// the supervisor's release that the entry steps call.

#include <QObject>
#include <QString>

#include <exception>

namespace dav {

class TDM_NEW;
class TFormPrincipal;

// The order grid's events: keys (DadosSG, Delete, Up and Down), click and
// which cells may be edited. (itemgrid.cpp)
void bindItemGrid(TFormPrincipal &form, TDM_NEW &dm);
// The current product of the product query, chosen from the floating list,
// goes into row `row` of the order grid as a product found by its code
// does: price, "PRODUTO JÁ PEDIDO", serial number, weighing. (itemgrid.cpp)
void takeListedProduct(TFormPrincipal &form, TDM_NEW &dm, int row);
// The release panel's password field and its events. (pricerelease.cpp)
void bindPriceRelease(TFormPrincipal &form, TDM_NEW &dm);
// What every Enter of the order layout's entries does first; false when the
// register was closed today, and the window closes. (itemgrid.cpp)
bool startItemEnter(TFormPrincipal &form);
// The floating product list and its panel hidden. (itemgrid.cpp)
void hideProductList(TFormPrincipal &form);
// A failure an entry step caught goes to the central handler. (itemgrid.cpp)
void reportCaught(const std::exception_ptr &error);

// The events of an entry's controls: a failure goes to the central handler,
// as it must not cross the event loop, and the event is taken. (itemgrid.cpp)
class EntryEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) final;
    // Whether the control must not get the event.
    virtual bool handle(QObject *watched, QEvent *event) = 0;
};

// The PDV layout's entry fields, grid, search tab and panels. (pdv.cpp)
void bindPdv(TFormPrincipal &form, TDM_NEW &dm);
// The item panel of the "CAB" layout and the grid events that load it. (itempanel.cpp)
void bindItemPanel(TFormPrincipal &form, TDM_NEW &dm);
// Empties every field of the item panel and focuses its description. (itempanel.cpp)
void clearItemPanel(TFormPrincipal &form);
// The item panel's total: quantity × unit price less the discount typed
// (vDescontoItem). Throws text::ConversionError when a figure is no number.
// (itempanel.cpp)
void totalItemPanel(TFormPrincipal &form);

// Ending the item list ("0" typed as the code): the revision pass, then the
// closing tab. From the item panel (`fromPanel`) the stock of every row is
// checked first, the panel's "0" is emptied and the customer name keeps the
// state it has. (itemgrid.cpp)
void endItemList(TFormPrincipal &form, TDM_NEW &dm, bool fromPanel);

// The serial-number pick of vCodigoProduto (vPosicao := `posicao` first): the
// cash dialog in its serial mode is offered when the product has serial
// numbers in stock. Failures are swallowed: the product is then sold without
// one. (itemgrid.cpp)
struct SerialPick {
    bool offered = false;
    QString nserie;  // the one picked, empty for none
};
SerialPick pickSerialNumber(TFormPrincipal &form, TDM_NEW &dm, const QString &posicao);

// A lowered price or an excessive discount: the release panel shows over
// the disabled grid and its password field takes the focus. (pricerelease.cpp)
void startPriceRelease(TFormPrincipal &form);

}  // namespace dav
