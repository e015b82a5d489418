#pragma once
// What the main window's constructor binds of the item entry of the order
// layout, and the start of the supervisor's release that the entry steps
// call.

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
// A lowered price or an excessive discount: the release panel shows over
// the disabled grid and its password field takes the focus. (pricerelease.cpp)
void startPriceRelease(TFormPrincipal &form);

}  // namespace dav
