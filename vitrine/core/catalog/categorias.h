#pragma once
// A shop's categories rebuilt from the suite's groups and subgroups, each
// rebuild in one transaction of the shop's database: a failure leaves the
// shop's categories as they were.

#include "vitrine/core/catalog/catalogo.h"

#include <QString>

#include <functional>
#include <vector>

namespace vitrine {

class ShopDb;

// VerificarGrupoNovo: "I" when the shop's category rows are not as many as
// the suite's categories (categoriasDaSuite), else an empty text.
QString VerificarGrupoNovo(int64_t categoriasSuite, ShopDb &shop);

// What one rebuild writes.
struct RefreshCategorias {
    std::vector<Categoria> grupos;
    // Added under their groups; none rebuilds the groups only.
    std::vector<Categoria> subgrupos;
    // The category_to_store id: 0, or EMPRESA.CODIGO.
    int64_t storeId = 0;
};

// ButtonConfEnviaGrupoClick and EnviaSubGrupo: the shop's category_description,
// category and category_to_store rows replaced by the groups' (and then the
// subgroups'). `grupo` is told each group's code as its description goes in,
// then "Acabou", and "0" once the rebuild is in. Throws MySqlError.
void atualizarCategorias(ShopDb &shop, const RefreshCategorias &categorias,
                         const std::function<void(const QString &)> &grupo);

}  // namespace vitrine
