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
// The release panel's password field and its events. (pricerelease.cpp)
void bindPriceRelease(TFormPrincipal &form, TDM_NEW &dm);
// A lowered price or an excessive discount: the release panel shows over
// the disabled grid and its password field takes the focus. (pricerelease.cpp)
void startPriceRelease(TFormPrincipal &form);

}  // namespace dav
