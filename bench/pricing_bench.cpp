// The unit-price rule (BuscarPV) against a catalogue of 50,000 products,
// item after item as the counter prices them, beside the best bare read of
// what it needs (one statement prepared once, in a read-only transaction
// kept open), the two taking turns item by item. Arguments: "server" (0 embedded, 1
// through a server on loopback) and "operation" (0 none, 1 "A Vista", 2
// "Cartão", 3 "Atacado", 4 "Transferência"), with the auxiliary price table
// switched on. The target is under 1 ms per item and a ratio of at most
// 1.5. See bench/README.md.
#include "bench/bare.h"
#include "bench/catalogue.h"
#include "bench/sides.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

constexpr int kItems = 2000;

const std::array<QString, 5> kOperations = {QString(), QStringLiteral("A Vista"), QStringLiteral("Cartão"),
                                            QStringLiteral("Atacado"), QStringLiteral("Transferência")};

// What the counter types: mostly product codes, some auxiliary codes, with
// quantities around the promotions' limits.
struct Item {
    QString code;
    QString qtde;
};

std::vector<Item> items()
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> product(1, bench::kCatalogueProducts);
    std::uniform_int_distribution<int> auxiliary(1, bench::kCatalogueAuxiliaryCodes);
    std::uniform_int_distribution<int> quantity(1, 8);
    std::vector<Item> list;
    for (int i = 0; i < kItems; ++i) {
        const QString code =
            i % 20 == 0 ? QStringLiteral("aux%1").arg(auxiliary(random)) : QString::number(product(random));
        list.push_back({code, QString::number(quantity(random))});
    }
    return list;
}

// The best bare read of what the price of one item needs: one statement
// (the switches, the auxiliary code's price, the product row, the company's
// transfer settings), prepared once, in one read-only read-committed
// transaction kept open for the run. One round trip an item.
class BareLookups {
public:
    explicit BareLookups(const fb::ConnectParams &p)
        : db_(p.database, p.user, p.password),
          facts_(db_, "SELECT CASE WHEN (SELECT STATUS FROM CONFTELA WHERE SIGLA = 'HABIL_TABELA_PRECO') = 'SIM' "
                      "THEN (SELECT FIRST 1 COALESCE(A.PREC_VENDA, 0) FROM TABELA_PVAUX A "
                      "JOIN PRODUTO X ON X.CODIGO = A.COD_PROD WHERE A.CODIGO_AUXILIAR = ?) END, "
                      "(SELECT STATUS FROM CONFTELA WHERE SIGLA = 'CALC_PVISTA_DEC'), "
                      "(SELECT STATUS FROM CONFTELA WHERE SIGLA = 'PV_PROMO_QTDE'), "
                      "P.PVENDA, P.DESCMAXPERMITIDO, P.PRECOPROMOCAO_DAV, P.DATAPROMO_INI_DAV, P.DATAPROMOCAO_DAV, "
                      "P.QTDE_PROMO, P.P_NF, P.PCUSTO, P.CUSTOCONTAB, P.PRODUTO_PESADO_BAL, "
                      "E.DAV_TRANS_PCUSTO, E.DAV_TRANS_PCUSTO_TIPO "
                      "FROM RDB$DATABASE LEFT JOIN PRODUTO P ON P.CODIGO = ? "
                      "LEFT JOIN (SELECT FIRST 1 DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO FROM EMPRESA "
                      "ORDER BY CODIGO) E ON 1 = 1"),
          tx_(db_.beginRead())
    {
    }
    ~BareLookups() { db_.commit(tx_); }
    BareLookups(const BareLookups &) = delete;
    BareLookups &operator=(const BareLookups &) = delete;

    void price(const Item &item)
    {
        facts_.setText(0, item.code.toUpper().toStdString());
        bool ok = false;
        const int code = item.code.toInt(&ok);
        facts_.setInt(1, ok ? code : -1);
        facts_.fetchOne(tx_);
    }

private:
    bench::BareDatabase db_;
    bench::BareStatement facts_;
    Firebird::ITransaction *tx_;
};

void PriceItems(benchmark::State &state)
{
    const bench::BenchDatabase &file = bench::catalogue(bench::targetOf(state));
    const int operation = static_cast<int>(state.range(1));
    const std::vector<Item> list = items();
    dav::TDM_NEW dm;
    dm.attach(file.params());
    BareLookups bare(file.params());
    dav::vOperacao = kOperations[operation];

    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (const Item &item : list) {
            layerTotal += sides.measure([&] { benchmark::DoNotOptimize(dav::BuscarPV(dm, item.code, item.qtde)); },
                                        [&] { bare.price(item); });
        }
        state.SetIterationTime(layerTotal);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    sides.report(state);
}

}  // namespace

BENCHMARK(PriceItems)
    ->ArgNames({"server", "operation"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
