#pragma once
// Web-shop orders brought into the suite as open DAVs ("ROMANEIO"): the
// open orders of a store, the order chosen with its items, and the import
// of an order with its customer, marked in the shop as "Importado para o
// Golm".

#include "platform/text/currency.h"
#include "vitrine/core/orders/davimport.h"
#include "vitrine/core/orders/tabela.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vitrine {

class TDMLocal;
class TDMWeb;

// The shop's states of an order: awaiting payment, payment confirmed.
constexpr int kAguardandoPagamento = 1;
constexpr int kPagamentoConfirmado = 18;

// The orders of the store in state `estado`, as the order list shows them:
// invoice_prefix, order_id, customer_id, firstname, lastname, email, cnpj,
// cpf, payment_city, total, date_added. Throws MySqlError.
std::vector<QStringList> pedidosDaLoja(const TDMWeb &web, int estado);
// The order `pedido` when it is in state `estado`, as the order grid shows it.
Tabela pedidoDaLoja(const TDMWeb &web, const QString &pedido, int estado);
// The order's items, as the item grid shows them.
Tabela itensDoPedido(const TDMWeb &web, const QString &pedido);

// The id of the shop's state "Importado para o Golm", created (language 2)
// above every state of the shop, and above both states the import reads,
// when the shop lacks it.
int estadoImportado(const TDMWeb &web);
// Whether `estado` is one the import reads: an order marked with it would
// be listed and imported again.
bool estadoLido(int estado);
// The ids of the orders to import in state `estado`: `pedido`, or every
// order when it is empty or "0".
QStringList pedidosParaImportar(const TDMWeb &web, const QString &pedido, int estado);

// The shop's customer of an order, with its address.
struct ClienteLoja {
    QString firstname, lastname, email, telephone, cpf, cnpj, rg, razao_social, inscricao_estadual;
    QDate data_nascimento, date_added;
    QString apelido, numero, address_1, address_2, complemento, city, postcode, zona;
};

struct ItemPedido {
    int64_t produto = 0;  // product_id: the suite's product code
    QString nome;
    text::Currency quantidade, preco, total;
};

struct Cupom {
    QString titulo;
    text::Currency valor;
};

// An order as the import reads it from the shop.
struct PedidoLoja {
    QString id;
    int64_t cliente = 0;  // customer_id
    QString cnpj, cpf;
    text::Currency total;
    QDateTime data;  // date_added, with its time
    QString formaPagamento;
    std::optional<Cupom> cupom;
    std::vector<ItemPedido> itens;
    std::optional<ClienteLoja> clienteLoja;  // none: the shop lacks its customer

    // The documents the order's customer is found by, CNPJ first.
    QStringList documentos() const;
    // The box of an order the import refuses, naming it: without CPF nor
    // CNPJ, without items or without date; empty for one it takes.
    QString recusa() const;
};

// The order `id` with its coupon, items and customer. Throws MySqlError, or
// ValorInvalido for an amount that is no number.
PedidoLoja lerPedido(const TDMWeb &web, const QString &id);

// Whether the suite has a customer of one of the order's documents.
bool clienteNaSuite(TDMLocal &dm, const PedidoLoja &pedido);

// Writes the order of store `loja` as an open DAV (its customer found by its
// documents or created) and moves it in the shop from `estado` to `importado`.
Importacao importarPedido(TDMLocal &dm, TDMWeb &web, int loja, const PedidoLoja &pedido, int estado, int importado);

}  // namespace vitrine
