#pragma once
// What the shops take of the suite database: the products whose group goes
// to e-commerce, their stock per store, and the groups and subgroups that
// become the shops' categories.

#include "platform/text/currency.h"
#include "vitrine/core/datamodule/loja.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fb {
class Transaction;
}

namespace vitrine {

class TDMLocal;

// A product as the shops' product rows carry it.
struct ProdutoLoja {
    int64_t codigo = 0;
    QString descricao;
    int64_t grupo = 0;
    text::Currency pvenda;
    text::Currency pvendaEcommerce;  // PVENDA_ECOMMECE, the shop's price
    QString descrEcommerce;
    QString imgEcommerce;  // the picture's path as stored
    QString desativa;
    text::Currency comprimento;
    text::Currency largura;
    text::Currency altura;
    text::Currency pesoBruto;

    // Neither a sale price nor a shop price: the shops do not take it.
    bool semPreco() const { return pvenda.isZero() && pvendaEcommerce.isZero(); }
    // The shop's price when there is one, else the sale price.
    text::Currency preco() const { return pvendaEcommerce.isZero() ? pvenda : pvendaEcommerce; }
};

// The products whose group has ENVIA_ECOMMERCE 'SIM', by code: only
// `codigo` when one is given (a whole number, else text::ConversionError).
std::vector<ProdutoLoja> produtosParaLojas(fb::Transaction &tx, const std::optional<QString> &codigo);
// Those of them whose own ENVIA_ECOMMERCE is null or 'SIM', for a shop's
// first load.
std::vector<ProdutoLoja> produtosDaCargaInicial(fb::Transaction &tx);

// The product's stock in the store (LOJA_ESTOQUE), 0 without a row.
text::Currency BuscaEstoqueLoja(fb::Transaction &tx, int codloja, int64_t codigo);

// A shop's category: a group, or a subgroup under "9000" + its code.
struct Categoria {
    int64_t id = 0;
    QString descricao;
    int64_t pai = 0;  // the subgroup's group; 0 for a group
};
// The groups with ENVIA_ECOMMERCE 'SIM', by code.
std::vector<Categoria> gruposParaLojas(fb::Transaction &tx);
// The subgroups that have a group, by code.
std::vector<Categoria> subgruposParaLojas(fb::Transaction &tx);
// How many categories the suite gives a shop: those groups plus those subgroups.
int64_t categoriasDaSuite(fb::Transaction &tx);

// The store a page works on: the one the store chooser positioned
// (`posicionada`), else the first LOJAS row by code; none without stores.
// Read in a short transaction of the suite.
std::optional<Loja> lojaAtual(TDMLocal &dm, const std::optional<Loja> &posicionada);

// EMPRESA.CODIGO, the store id of the categories when the shop's own store 0
// is not chosen.
int64_t codigoEmpresa(fb::Transaction &tx);

}  // namespace vitrine
