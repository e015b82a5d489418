#pragma once
// One shop order or restaurant sale written as a DAV, all or nothing, and
// marked in its store once:
// 1. in one suite transaction (a snapshot) the DAV that an earlier try wrote
//    for the order is looked up by its store and number and compared by
//    what tells it apart, its date and time and its total in the store
//    (ECOMMERCE_DAV, origens.h): another order under a number seen before
//    (another date) is written as a DAV of its own; one of the same date
//    with another total, or with the same total and other items than its
//    DAV's, is the same order changed in its store after its import, and
//    one linked by a row that keeps neither (kept before they were) cannot
//    be told apart: all are refused;
// 2. when there is none, the DAV's number and its items' keys are drawn (the
//    shared DAV numbering, one short counter transaction, once: they are kept
//    across the tries), and in that transaction the writer puts its rows
//    (customer, header, items, products) and the order's store and number
//    are linked to the DAV with its date and total;
// 3. in a transaction of the store's database the order's row is read
//    FOR UPDATE, with its items: when it is no longer pending another
//    station imported it, and when its total or items are no longer those
//    the DAV was written from (or found by) the store changed it since they
//    were read; either way everything is undone; otherwise it is marked;
// 4. the suite transaction commits, then the store's.
// An order whose DAV an earlier try wrote (its store lost the mark) is only
// marked. An update conflict tries the suite's transaction again; a key
// another station took meanwhile (a customer's, a product's, the DAV's
// number, an item's, the order's own) tries the whole order again, a few
// times, with the DAV's number or its items' keys drawn again when those
// were the ones taken.

#include "shared/core/db/davnumbers.h"
#include "vitrine/core/orders/suiterows.h"

#include "platform/text/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fb {
class Transaction;
}

namespace vitrine {

class TDMLocal;
class TDMWeb;

// The steps of the suite's writes, as their boxes name them.
enum class Etapa { Cliente, Cabecalho, Item, Produto, Fechamento };

// A step of the writes failed (the database's message). `chaveTomada`: the
// key it wrote was taken by another station, and the order is tried again.
class FalhaEtapa : public std::runtime_error {
public:
    FalhaEtapa(Etapa etapa, const QString &mensagem, bool chaveTomada = false);
    Etapa etapa;
    QString mensagem;
    bool chaveTomada;
};

// Runs a step of the writes: a failure of the database, or a value that
// cannot go in, becomes FalhaEtapa of `etapa`, except an update conflict or
// a lost connection, which end the try as they are.
void naEtapa(Etapa etapa, const std::function<void()> &passo);
// Runs a step whose failure the order passes over (the statement that
// failed leaves no change): its message, nullopt when it went through. A
// key another station took still has the order tried again.
std::optional<QString> aParte(Etapa etapa, const std::function<void()> &passo);

// An item of an order or sale by what its DAV keeps of it and the import
// compares: the product (MOVPROD.CODP; none for a code that is no number),
// the quantity and the unit value.
struct ItemDaOrigem {
    std::optional<int64_t> produto;
    text::Currency quantidade, valor;
    friend auto operator<=>(const ItemDaOrigem &, const ItemDaOrigem &) = default;
};

// The store (LOJAS.COD_EMPRESA) and the number there of the order or sale a
// DAV comes from, with what tells it apart from another under that number,
// and its items, as read from the store.
struct Origem {
    int loja = 0;
    QString pedido;
    QDateTime momento;  // its date and time in the store, kept to the second
    text::Currency total;
    std::vector<ItemDaOrigem> itens;
};

// Whether two lists hold the same items, in any order.
bool mesmosItens(std::vector<ItemDaOrigem> a, std::vector<ItemDaOrigem> b);

// The box of an order or sale the import refuses because it has no items or
// no date (`quem` names it: "Pedido 11"); empty when it has both.
QString recusaSemItensOuData(const QString &quem, bool temItens, const QDate &data);

// The suite's customer of a DAV: its code and the first 45 characters of its name.
struct ClienteDav {
    int64_t codigo = 0;
    QString nome;
};

// What an imported DAV's header takes from its order or sale; the rest of
// its columns are the same for both.
struct CabecalhoDav {
    QDate data;        // DATAMOV, DATACOND
    QString condpgtp;  // the operation word
    text::Currency total;
    text::Currency desconto;
    QString obs1;
    QString status;
    std::optional<QString> obs{};  // OBS: the shop's payment method
};
// The MOV row of DAV `numero` of `cliente`.
std::vector<shared::Column> colunasMov(const CabecalhoDav &cabecalho, const ClienteDav &cliente, int numero);

// What an imported DAV's item row takes from its order's or sale's item.
struct ItemMovprod {
    int64_t codp = 0;
    text::Currency qtde, valor, total;
    QString descricao;
    std::optional<QDate> data{};  // DATAMOV, which only a sale's items carry
};
// The MOVPROD row `codlanc` of DAV `numero` of `cliente`.
std::vector<shared::Column> colunasMovprod(const ItemMovprod &item, const ClienteDav &cliente, int numero,
                                           int64_t codlanc);

struct NumerosDav {
    int numero = 0;                // MOV.NUMERO
    shared::NumberBlock codlancs;  // MOVPROD.CODLANC of the items, in order
};

// The order as its store has it under the lock of its row.
struct NaLoja {
    bool pendente = false;  // still to import; when not, nothing else is read
    text::Currency total;
    std::vector<ItemDaOrigem> itens;
};

// How the order is marked in its store.
struct Marca {
    // Reads the order's row FOR UPDATE and its items locked too, in the
    // store's transaction; nullopt when the store no longer has it.
    std::function<std::optional<NaLoja>(const TDMWeb &)> travar;
    QString marcar;
    QVariantList parametrosMarcar;
};

// The suite's writes of one try, in `tx`; `avisos` takes what the steps
// passed over want shown.
using EscritaDav =
    std::function<void(fb::Transaction &tx, const NumerosDav &numeros, LinhasSuite &linhas, QStringList &avisos)>;

struct Importacao {
    enum class Resultado {
        Gravada,      // the DAV `numero` is written (now or by an earlier try) and the order marked
        JaImportada,  // another station imported the order: nothing written
        Falhou,       // `etapa` failed with `mensagem`: nothing written
        NaoMarcada,   // the DAV `numero` is written, but the store did not keep the mark
        Indistinta,   // DAV `numero` is linked to the order's number with no date nor total: nothing written
        Alterada,     // the order was imported as DAV `numero` with `totalImportado`, and its store
                      // now gives it `totalNaLoja`: nothing written
        ItensAlterados,  // the order was imported as DAV `numero` with its total (`totalImportado`), and
                         // its store now gives it other items: nothing written
        MudouNaLeitura,  // the store changed the order between its read (`totalImportado`) and the lock
                         // of its row (`totalNaLoja`, or the same with other items): nothing written
                         // nor marked
    };
    Resultado resultado = Resultado::Falhou;
    int numero = 0;
    text::Currency totalImportado{}, totalNaLoja{};
    Etapa etapa = Etapa::Fechamento;
    QString mensagem{};
    QStringList avisos{};

    // Refused for what the order is now against its DAV or its read:
    // nothing written, the order left pending; the others go on.
    bool recusada() const;
};

// The box of an order or sale (`quem`: "Pedido 11") of store `loja` that
// the import refused (recusada()).
QString recusaDaOrigem(const QString &quem, int loja, const Importacao &importacao);

// Writes the order `origem` with `itens` items as above. Needs the suite
// connection and the store's.
Importacao gravarDav(TDMLocal &dm, TDMWeb &web, const Origem &origem, int itens, const EscritaDav &escrever,
                     const Marca &marca);

}  // namespace vitrine
