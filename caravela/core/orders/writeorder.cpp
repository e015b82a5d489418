#include "caravela/core/orders/writeorder.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/datamodule/importlock.h"
#include "caravela/core/orders/ordervalues.h"
#include "caravela/core/program/state.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/davnumbers.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/rows.h"

#include <stdexcept>

namespace caravela {

namespace {

// A number another program took between the draw and the insert (a row
// numbered by the table's generator) is drawn again, this many times in all.
constexpr int kNumberRounds = 3;

const QString kRomaneio = QStringLiteral("ROMANEIO");
const text::Currency kZero;

int64_t integerOf(const QString &value) { return text::StrToInt(value); }

// An amount of the item grid; `emptyAsZero` says what an empty cell is.
fb::Value itemAmount(const QString &value, bool emptyAsZero)
{
    if (value.isEmpty() && emptyAsZero) return kZero;
    return apiAmount(value);
}

bool hasDavOf(fb::Transaction &tx, int pedido)
{
    return fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 1 FROM MOV WHERE NDAV_FVENDA = ?"), {int64_t{pedido}})
        .has_value();
}

void showProgress(TDM &dm, const QString &texto)
{
    if (!vSilencioso) dm.Status(texto);
}

}  // namespace

std::vector<shared::Column> movColumns(const OrderToWrite &o, int numero)
{
    const QStringList &c = o.order;
    const std::optional<int> pedido = orderNumber(c[kColPedido]);
    if (!pedido) throw std::invalid_argument("Pedido inválido: " + c[kColPedido].toStdString());
    const text::Currency total = apiAmount(c[kColTotal]);
    const QDate hoje = o.agora.date();
    return {
        {"NUMERO", int64_t{numero}},
        {"FV_PEDIDO", int64_t{*pedido}},
        {"NDAV_FVENDA", int64_t{*pedido}},
        {"CODFUNC", integerOf(c[kColCodFunc])},
        {"CODC", integerOf(c[kColCodCliente])},
        {"NOMECLI", c[kColNomeCliente].left(45)},
        {"CONDPGTP", kRomaneio},
        {"STATUS", QStringLiteral("ABERTO")},
        {"DATACOND", hoje},
        {"DATAMOV", hoje},
        {"DATAVENC", hoje},
        {"HORA", o.agora.time()},
        {"VALORVENDA", total},
        {"VR_DAV_LIQ", total},
        {"ACRECDESCONT", QStringLiteral("D")},
        {"DESCONTO", o.mode == ImportMode::Todos ? apiAmount(c[kColDesconto]) : kZero},
        {"OBS", QStringLiteral("FormaPGTO: ") + c[kColFormaPgto]},
        {"OBS1", QStringLiteral("Parcelas: ") + c[kColCondPgto]},
        {"OBS_PED", c[kColObs]},
        {"COD_EMPRESA", int64_t{0}},
        {"LOTE", int64_t{0}},
        {"PERC_COMISSAO", kZero},
        {"QTDEPGTO", int64_t{0}},
        {"CODUSU_LIBE", int64_t{0}},
        {"NOMEOUSU_LIBE", QStringLiteral("0")},
        {"COD_CAIXA", int64_t{0}},
        {"CONTABANC", int64_t{0}},
        {"DIAS", int64_t{0}},
        {"COMISSAO", kZero},
        {"DEUPOCONTA", kZero},
        {"PESO", kZero},
        {"PORC_DESC", kZero},
        {"VRTOTALDESCMAX", kZero},
        {"VR_PAGO", kZero},
        {"VR_TROCO", kZero},
        {"ENTREGAR", QString()},
        {"FORMAPGTO", QString()},
        {"ENV_CONTREC", QString()},
        {"VERSAO_DAV", QString()},
        {"IP_MAQUINA", QString()},
        {"NOME_MAQUINA", QString()},
    };
}

std::vector<shared::Column> movprodColumns(const OrderToWrite &o, int item, int64_t codlanc, int numero)
{
    const shared::TextGrid &items = *o.items;
    const bool todos = o.mode == ImportMode::Todos;
    const QString valor = items.cell(kItemValor, item);
    // The discount's percentage goes with a price (which the selected
    // order's items must have).
    const fb::Value descMax = valor.isEmpty() ? fb::Value() : fb::Value(text::StrToCurr(items.cell(kItemDescontoPct, item)));
    return {
        {"CODLANC", codlanc},
        {"NUMERO", int64_t{numero}},
        {"CFOPPRODUTO", int64_t{5102}},
        {"CODCLI", integerOf(o.order[kColCodCliente])},
        {"CODFUNC", integerOf(o.order[kColCodFunc])},
        {"CODP", integerOf(items.cell(kItemCodigo, item))},
        {"DESCRICAO", items.cell(kItemDescricao, item).left(60)},
        {"NOMECLI", o.order[kColNomeCliente].left(40)},
        {"QTDEMOV", itemAmount(items.cell(kItemQtde, item), true)},
        {"VALORUNIT", itemAmount(valor, todos)},
        {"VALORTOTAL", itemAmount(items.cell(kItemTotalLiquido, item), true)},
        {"DESCMAX", descMax},
        {"CONDPGTO", kRomaneio},
        {"DATAMOV", o.agora.date()},
        {"CODLOCAL", int64_t{0}},
        {"CODSETOR", int64_t{0}},
        {"COMISSAO", kZero},
        {"VAL_COMISSAO", kZero},
        {"PER_DESC", kZero},
        {"VAL_DESC", kZero},
        {"PCUSTO", kZero},
        {"PCUSTO_CONTAB", kZero},
        {"SOMADESCONTO", kZero},
        {"SOMATOTAL", kZero},
        {"CONFCAIXA", QString()},
        {"NOMEFUNC", QString()},
        {"PROD_LB", QString()},
        {"NSERIE_PROD", QString()},
        {"IP_MAQUINA", QString()},
        {"NOME_MAQUINA", QString()},
    };
}

WrittenOrder writeOrder(TDM &dm, const OrderToWrite &o)
{
    const bool todos = o.mode == ImportMode::Todos;
    const QString id = o.order[kColPedido];
    // Every value read before any number is drawn: an order that cannot be
    // written costs no number.
    movColumns(o, 0);
    for (int i = 1; i <= o.itemCount; ++i) movprodColumns(o, i, 0, 0);
    const int pedido = *orderNumber(id);
    fb::Database &db = dm.IBDatabaseGolm();
    for (int round = 1;; ++round) {
        const shared::DavNumbers numbers =
            shared::drawDavNumbers(db, {true, o.itemCount, {}}, [&] { dm.resynchroniseNumContrec(); });
        try {
            const bool written = fb::retryOnConflict(
                db, fb::TxOptions::readCommitted(),
                [&](fb::Transaction &tx) {
                    lockImports(tx);
                    if (!o.again && hasDavOf(tx, pedido)) return false;
                    showProgress(dm, todos ? QStringLiteral("Aguarde, gravando dados MOV")
                                           : QStringLiteral("Aguarde, gravando dados MOV..."));
                    shared::insertRow(tx, QStringLiteral("MOV"), movColumns(o, numbers.numero));
                    for (int i = 1; i <= o.itemCount; ++i) {
                        const QString codigo = o.items->cell(kItemCodigo, i);
                        if (!todos) showProgress(dm, QStringLiteral("Montando DAV ") + id + QStringLiteral(" - ") + codigo);
                        showProgress(dm, QStringLiteral("Aguarde - gravando dados MOVPROD: ") + codigo);
                        shared::insertRow(tx, QStringLiteral("MOVPROD"),
                                          movprodColumns(o, i, numbers.items[i - 1], numbers.numero));
                    }
                    return true;
                },
                fb::RetryPolicy::wholeUnit());
            if (!written) return {};
            // A guard for the other writers of DAVs: the DAV stands without it.
            const auto failed = shared::bestEffort([&] {
                fb::retryOnConflict(db, fb::TxOptions::readCommitted(),
                                    [&](fb::Transaction &tx) { shared::storeCheckNumber(tx, numbers.numero); });
            });
            if (failed) vProcessando = 0;
            return {true, numbers.numero};
        } catch (const fb::Error &e) {
            if (e.isUpdateConflict() || !shared::isKeyClash(e) || round >= kNumberRounds) throw;
        }
    }
}

}  // namespace caravela
