// The revision pass (Revisar_Valores) over a sale of 100 rows against the
// catalogue of 50,000 products, with the stock block on, beside the bare
// indexed reads the pass needs (statements prepared once): the two switches
// and the financial index once, then per row the product's stock facts and
// its kit rows in one read-only transaction. The sides take turns pass by
// pass. Argument "server": 0 embedded, 1 through a server on loopback. The
// target is a ratio below 2: a footer worked out after every row, as the
// pass was first written, makes the pass grow with the square of the rows.
// See bench/README.md.
#include "bench/bare.h"
#include "bench/catalogue.h"
#include "bench/sides.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/state.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/textgrid.h"
#include "dav/core/sale/totals.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "tests/support/scripted_dialogs.h"

#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRows = 100;
constexpr int kPasses = 40;
// The catalogue holds code % 300 units of each product: enough for 3 from 10 on.
constexpr int kLeastStock = 10;

// The sale as the entry leaves it: distinct products, 1 to 3 units each, the
// unit price also as the base price, and the empty entry row at the end.
struct Sale {
    dav::TextGrid grid{0, dav::kItemGridColumns};
    std::vector<int> codes;
};

Sale sale()
{
    std::mt19937 random(2027);
    std::uniform_int_distribution<int> product(1, bench::kCatalogueProducts);
    std::uniform_int_distribution<int> units(1, 3);
    Sale s;
    std::set<int> taken;
    while (static_cast<int>(s.codes.size()) < kRows) {
        const int code = product(random);
        if (code % 300 < kLeastStock || !taken.insert(code).second) continue;
        const text::Currency quantity = text::Currency::fromUnits(units(random));
        const text::Currency price = text::Currency::fromScaled(100 + code % 9000, 2);
        const int row = s.grid.rowCount();
        s.grid.insertRow(row);
        const QStringList cells{QString::number(code), QStringLiteral("PRODUTO %1").arg(code),
                                dav::quantity3(quantity), dav::money2(price), {}, dav::money2(quantity * price),
                                {}, {}, dav::money2(price)};
        for (int column = 0; column < cells.size(); ++column) s.grid.setCell(column, row, cells[column]);
        s.codes.push_back(code);
    }
    s.grid.insertRow(s.grid.rowCount());
    return s;
}

class BareRevision {
public:
    explicit BareRevision(const fb::ConnectParams &p)
        : db_(p.database, p.user, p.password),
          conftela_(db_, "SELECT STATUS FROM CONFTELA WHERE SIGLA = ?"),
          indice_(db_, "SELECT INDICE FROM INDICE WHERE NPARCELA = ?"),
          product_(db_, "SELECT VENDER_NEGATIVO, EST1, DESCMAXPERMITIDO FROM PRODUTO WHERE CODIGO = ?"),
          kit_(db_, "SELECT FIRST 1 1 FROM PRODUTO_KIT WHERE CODIGO_VINCULO = ?")
    {
    }

    void revise(const std::vector<int> &codes)
    {
        Firebird::ITransaction *tx = db_.beginRead();
        for (const char *sigla : {"DAV_EST_BLOQ", "HB_TAB_DESC"}) {
            conftela_.setText(0, sigla);
            conftela_.fetchOne(tx);
        }
        indice_.setInt(0, 1);
        indice_.fetchOne(tx);
        db_.commit(tx);
        for (int code : codes) {
            tx = db_.beginRead();
            product_.setInt(0, code);
            product_.fetchOne(tx);
            kit_.setInt(0, code);
            kit_.fetchOne(tx);
            db_.commit(tx);
        }
    }

private:
    bench::BareDatabase db_;
    bench::BareStatement conftela_, indice_, product_, kit_;
};

void ReviseSale(benchmark::State &state)
{
    const bench::BenchDatabase &file = bench::catalogue(bench::targetOf(state));
    {
        fb::Database db = file.attach();
        fb::Transaction tx(db);
        fb::execute(tx, QStringLiteral("UPDATE OR INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('DAV_EST_BLOQ', 'SIM') "
                                       "MATCHING (SIGLA)"));
        tx.commit();
    }
    ScopedScriptedDialogs dialogs;
    dav::resetState();
    dav::TDM_NEW dm;
    dm.attach(file.params());
    BareRevision bare(file.params());
    const Sale prepared = sale();
    const dav::RevisionInputs inputs{true, {QStringLiteral("1"), {}}};

    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            dav::TextGrid grid = prepared.grid;
            layerTotal += sides.measure(
                [&] {
                    if (!dav::Revisar_Valores(dm, grid, inputs).ok) throw std::runtime_error("the pass refused the sale");
                },
                [&] { bare.revise(prepared.codes); });
        }
        state.SetIterationTime(layerTotal);
    }
    if (!dialogs->shown().empty()) state.SkipWithError("the pass showed a message");
    state.SetItemsProcessed(state.iterations() * kPasses * kRows);
    sides.report(state);
}

}  // namespace

BENCHMARK(ReviseSale)->ArgNames({"server"})->Args({0})->Args({1})->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

BENCHMARK_MAIN();
