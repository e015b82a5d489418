// The unit-price rule (BuscarPV) against a catalogue of 50,000 products,
// item after item as the counter prices them, beside the bare indexed reads
// it needs (statements prepared once, one read-only transaction per item),
// the two taking turns item by item. Arguments: "server" (0 embedded, 1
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

// The reads the price of one item needs, on the bare API: the auxiliary
// table's switch and code, else the product row, with the cash-price
// switch for "A Vista" and the company row for transfers. (The quantity
// switch that a few promotions read is left out.)
class BareLookups {
public:
    explicit BareLookups(const fb::ConnectParams &p)
        : db_(p.database, p.user, p.password),
          conftela_(db_, "SELECT STATUS FROM CONFTELA WHERE SIGLA = ?"),
          auxiliary_(db_, "SELECT A.PREC_VENDA FROM TABELA_PVAUX A JOIN PRODUTO P ON P.CODIGO = A.COD_PROD "
                          "WHERE A.CODIGO_AUXILIAR = ?"),
          product_(db_, "SELECT PVENDA, DESCMAXPERMITIDO, PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV, "
                        "QTDE_PROMO, P_NF, PCUSTO, CUSTOCONTAB, PRODUTO_PESADO_BAL FROM PRODUTO WHERE CODIGO = ?"),
          company_(db_, "SELECT FIRST 1 DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO FROM EMPRESA ORDER BY CODIGO")
    {
    }

    void price(const Item &item, int operation)
    {
        Firebird::ITransaction *tx = db_.beginRead();
        conftela_.setText(0, "HABIL_TABELA_PRECO");
        conftela_.fetchOne(tx);
        auxiliary_.setText(0, item.code.toUpper().toStdString());
        if (!auxiliary_.fetchOne(tx)) {
            product_.setInt(0, item.code.toInt());
            product_.fetchOne(tx);
            if (kOperations[operation] == QLatin1String("A Vista")) {
                conftela_.setText(0, "CALC_PVISTA_DEC");
                conftela_.fetchOne(tx);
            }
            if (kOperations[operation] == QStringLiteral("Transferência")) company_.fetchOne(tx);
        }
        db_.commit(tx);
    }

private:
    bench::BareDatabase db_;
    bench::BareStatement conftela_, auxiliary_, product_, company_;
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
                                        [&] { bare.price(item, operation); });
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
