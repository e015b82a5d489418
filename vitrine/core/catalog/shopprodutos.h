#pragma once
// A product's rows in a shop's database (product, product_description,
// product_to_category, product_to_store), as the upload and a shop's first
// load write them. Amounts go as exact decimal texts. Each throws
// MySqlError.

#include "vitrine/core/catalog/catalogo.h"

#include <QString>

#include <array>

namespace vitrine {

class ShopDb;

// Which of the four tables above hold a row of one product, read in one
// statement: each table asked apart would cost the upload a round trip.
class RegistrosDoProduto {
public:
    RegistrosDoProduto(ShopDb &shop, int64_t codigo);
    // VerificarReg: "A" when the shop's table `Tabela` (one of the four)
    // has a row of the product, else "I".
    QString VerificarReg(const QString &Tabela) const;

private:
    std::array<bool, 4> existe_{};
};

// The product row's IMAGE: "data/produtos/" + "img" + code + the picture's extension.
QString imagemDoProduto(const ProdutoLoja &produto);

// The product row's 30 columns; `frete`: CONFTELA SHIPP_ECOMMERCE is "SIM".
void inserirProduto(ShopDb &shop, const ProdutoLoja &produto, text::Currency quantidade, bool frete);
void atualizarProduto(ShopDb &shop, const ProdutoLoja &produto, text::Currency quantidade, bool frete);
void inserirDescricao(ShopDb &shop, const ProdutoLoja &produto);
void atualizarDescricao(ShopDb &shop, const ProdutoLoja &produto);
void inserirCategoriaProduto(ShopDb &shop, const ProdutoLoja &produto);
void atualizarCategoriaProduto(ShopDb &shop, const ProdutoLoja &produto);
void inserirLojaProduto(ShopDb &shop, int64_t codigo, int64_t storeId);
void atualizarLojaProduto(ShopDb &shop, int64_t codigo, int64_t storeId);
// The product's store links, for a product the shops no longer take.
void excluirLojaProduto(ShopDb &shop, int64_t codigo);

}  // namespace vitrine
