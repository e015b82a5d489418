#include "vitrine/core/catalog/categorias.h"

#include "vitrine/core/catalog/shopdb.h"

namespace vitrine {

namespace {

constexpr int kIdioma = 2;

void inserirDescricoes(ShopDb &shop, const std::vector<Categoria> &categorias,
                       const std::function<void(const QString &)> &mostrar)
{
    for (const Categoria &c : categorias) {
        shop.run(QStringLiteral("INSERT INTO category_description (category_id, language_id, name) VALUES (?, ?, ?)"),
                 {qlonglong(c.id), kIdioma, c.descricao});
        if (mostrar) mostrar(QString::number(c.id));
    }
}

// The shop's positional category row: id, image, parent, top, column,
// sort order, status and the two dates.
void inserirCategorias(ShopDb &shop, const std::vector<Categoria> &categorias, bool topo)
{
    for (const Categoria &c : categorias) {
        shop.run(QStringLiteral("INSERT INTO category VALUES (?, NULL, ?, ?, 1, 0, 1, NOW(), NOW())"),
                 {qlonglong(c.id), qlonglong(c.pai), topo ? 1 : 0});
    }
}

void inserirLojas(ShopDb &shop, const std::vector<Categoria> &categorias, int64_t storeId)
{
    for (const Categoria &c : categorias)
        shop.run(QStringLiteral("INSERT INTO category_to_store VALUES (?, ?)"), {qlonglong(c.id), qlonglong(storeId)});
}

}  // namespace

QString VerificarGrupoNovo(int64_t categoriasSuite, ShopDb &shop)
{
    const qlonglong naLoja = shop.value(QStringLiteral("SELECT COUNT(category_id) FROM category")).toLongLong();
    return naLoja != categoriasSuite ? QStringLiteral("I") : QString();
}

void atualizarCategorias(ShopDb &shop, const RefreshCategorias &categorias,
                         const std::function<void(const QString &)> &grupo)
{
    shop.emTransacao([&] {
        shop.run(QStringLiteral("DELETE FROM category_description"));
        inserirDescricoes(shop, categorias.grupos, grupo);
        if (grupo) grupo(QStringLiteral("Acabou"));
        shop.run(QStringLiteral("DELETE FROM category"));
        inserirCategorias(shop, categorias.grupos, true);
        shop.run(QStringLiteral("DELETE FROM category_to_store"));
        inserirLojas(shop, categorias.grupos, categorias.storeId);

        inserirDescricoes(shop, categorias.subgrupos, {});
        inserirCategorias(shop, categorias.subgrupos, false);
        inserirLojas(shop, categorias.subgrupos, categorias.storeId);
    });
    if (grupo) grupo(QStringLiteral("0"));
}

}  // namespace vitrine
