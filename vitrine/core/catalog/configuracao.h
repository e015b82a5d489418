#pragma once
// A new web shop prepared from the suite database (the page
// " Configurações Iniciais "): the company's identity in the shop's
// `setting` rows, its categories, and the whole catalogue loaded afresh.

#include <QString>

#include <functional>

namespace vitrine {

class ShopDb;
class TDMLocal;
struct Loja;

// The shop's "config_email" setting; empty without one.
QString emailDaLoja(ShopDb &shop);

// ButtonConfEnviaEmpClick: the eight company settings of the shop (name,
// owner, address, e-mail `email`, telephone, title, description and the
// invoice prefix: the store's code and "-", which the order import reads
// back), each row found by its key; a key the shop lacks gets no row.
void enviarEmpresa(TDMLocal &dm, ShopDb &shop, const Loja &loja, const QString &email);

// ButtonConfEnviaGrupoClick: the shop's categories rebuilt from the groups
// alone, with store id 0 (`lojaZero`) or EMPRESA.CODIGO; `grupo` is told
// each code, then "Acabou".
void enviarGrupos(TDMLocal &dm, ShopDb &shop, bool lojaZero, const std::function<void(const QString &)> &grupo);

// ButtonConfEnviaProdClick: the shop's product, product_description,
// product_to_category and product_to_store rows replaced by the suite's
// products (those of groups that go to e-commerce, and not switched off
// themselves), in one transaction: a failure leaves the shop's rows as they
// were. Store id 0 (`lojaZero`) or the product's group; `produto` is told
// each code of the first pass, then "Acabou".
void recarregarProdutos(TDMLocal &dm, ShopDb &shop, bool lojaZero,
                        const std::function<void(const QString &)> &produto);

}  // namespace vitrine
