#pragma once
// What the main window's constructor binds of the pages that search and
// take things over into the sale: open DAVs, order pads, the product search
// with its floating list, and the profit tab.

namespace dav {

class TDM_NEW;
class TFormPrincipal;

// "Dav Aberto": criteria, check boxes, take-over and cancel. (opendavs.cpp)
void bindOpenDavs(TFormPrincipal &form, TDM_NEW &dm);
// "Comanda": the open pads, their items and "Selecionar". (orderpads.cpp)
void bindOrderPads(TFormPrincipal &form, TDM_NEW &dm);
// "Pesquisa Produto" and the floating product list. (productsearch.cpp)
void bindProductSearch(TFormPrincipal &form, TDM_NEW &dm);
// "Custo": the profit of the sale's rows. (profit.cpp)
void bindProfitTab(TFormPrincipal &form, TDM_NEW &dm);

}  // namespace dav
