#pragma once
// Restaurant sales brought into the suite as closed DAVs ("FECHADO",
// "VENDA"): the sales of a store not yet imported, the sale chosen with its
// items, and the import of a sale with its customer, its products (with
// their groups and barcodes), marked in the restaurant by its nf_numero.

#include "platform/text/currency.h"
#include "vitrine/core/orders/davimport.h"
#include "vitrine/core/orders/tabela.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace vitrine {

class TDMLocal;
class TDMWeb;

// The sales of the store not imported yet: NVenda, Data, CodCli, Nome,
// Total and status. Throws MySqlError.
std::vector<QStringList> vendasDaLoja(const TDMWeb &web);
// The sale `pedido` in the columns of that list, as the sale grid shows it.
Tabela vendaDaLoja(const TDMWeb &web, const QString &pedido);
// Its items, as the item grid shows them: Pedido, codigo, Descricao, Qtde,
// Valor, total.
Tabela itensDaVenda(const TDMWeb &web, const QString &pedido);

struct ClienteRestaurante {
    QString name, endereco, bairro, cidade, codigocidade, estado, cep, phone, cf1, numero, email;
};

// A restaurant product, as the suite registers it.
struct ProdutoRestaurante {
    QString name;
    int64_t categoria = 0;  // CATEGORY_id: the suite's group code
    QString nomeCategoria;  // empty when the restaurant lacks the category
    text::Currency price, cost, quantity;
    QString details, unit, ncm, cest, cfop, cfop2;
};

struct ItemVenda {
    int64_t produtoId = 0;
    QString codigo;  // the product's code: the suite's product code
    QString descricao;
    text::Currency qtde, valor, total;
};

// A sale as the import reads it from the restaurant.
struct VendaRestaurante {
    QString id;
    int64_t cliente = 0;  // customer_id: looked up as a suite customer code
    QDateTime data;  // date, with its time
    text::Currency total;
    std::optional<ClienteRestaurante> clienteLoja;  // none: the restaurant lacks its customer
    std::vector<ItemVenda> itens;
    std::map<int64_t, ProdutoRestaurante> produtos;  // by the items' product_id

    // The box of a sale the import refuses, naming it: without items or
    // without date; empty for one it takes.
    QString recusa() const;
};

// The sale `id` with its customer, items and their products; nullopt when
// the restaurant has no such sale. Throws MySqlError.
std::optional<VendaRestaurante> lerVenda(const TDMWeb &web, const QString &id);

// Whether the suite has the sale's customer under its id.
bool clienteNaSuite(TDMLocal &dm, const VendaRestaurante &venda);

// Writes the sale of store `loja` as a closed DAV (its customer created
// under its id when the suite lacks it, its products with their groups and
// barcodes) and sets its nf_numero in the restaurant. The failures of a
// group are in the result's `avisos`.
Importacao importarVenda(TDMLocal &dm, TDMWeb &web, int loja, const VendaRestaurante &venda);

}  // namespace vitrine
