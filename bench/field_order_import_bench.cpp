// Field orders written as DAVs the way Caravela's import writes them (the
// order's numbers drawn in a short transaction, its one transaction under
// the importers' lock with the look-up of a DAV of that order, NUM_VERIF
// after it), over 20,000 earlier DAVs: 200 orders of 10 items, without the
// network, on the embedded engine and through a server on loopback.
// Beside it, in the same file and run, the yardstick: as many bare
// single-row inserts, each committed, as the order made commits. Forced
// writes on.
//
// commits counts an order's commits (target: at most 3); p50_ratio and
// p95_ratio compare its time with the bare commits' (target: at most 1.5).
// See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/orders/writeorder.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEarlierDavs = 20000;
constexpr int kOrders = 200;
constexpr int kItems = 10;
// Orders of the field side are numbered apart from the earlier ones.
constexpr int kFirstOrder = 100000;

// The earlier DAVs, each from a field order, are written by the engine
// itself in loops of one statement each.
void fillShop(fb::Database &db)
{
    bench::createBareRowTable(db);
    fb::Transaction tx(db);
    fb::execute(tx, QStringLiteral("EXECUTE BLOCK (N INTEGER = ?, HOJE DATE = ?) AS "
                                   "DECLARE I INTEGER = 1; DECLARE K INTEGER; BEGIN "
                                   "WHILE (I <= N) DO BEGIN "
                                   "INSERT INTO MOV (NUMERO, NDAV_FVENDA, FV_PEDIDO, CODFUNC, DATAMOV, STATUS, "
                                   "VALORVENDA) VALUES (:I, :I, :I, 1, :HOJE - MOD(:I, 365), 'ABERTO', 20); "
                                   "K = 0; WHILE (K < 3) DO BEGIN "
                                   "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, QTDEMOV, VALORTOTAL) "
                                   "VALUES (3 * :I + :K, :I, :K + 1, 1, 2); K = K + 1; END "
                                   "I = I + 1; END END"),
                {int64_t{kEarlierDavs}, QDate::currentDate()});
    for (const char *titulo : {"NUM_DAV", "NUM_MOVPROD", "NUM_VERIF", "FV_DTSIC_PEDIDO"})
        fb::execute(tx,
                    QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, VAL_RETORNO, STATUS, SEQUENCIA) VALUES "
                                   "((SELECT COALESCE(MAX(NREG), 0) + 1 FROM TAB_AUXILIAR), ?, '', 'ADICIONAR', 0)"),
                    {QString::fromLatin1(titulo)});
    tx.commit();
}

// The order grid's row of order `o`.
QStringList orderRow(int o)
{
    return {QString::number(kFirstOrder + o), QStringLiteral("3"), QStringLiteral("12"),
            QStringLiteral("MERCADO DO BAIRRO LTDA"), QStringLiteral("1.50"), QStringLiteral("BOLETO"),
            QStringLiteral("30/60"), QStringLiteral("98.50"), QStringLiteral("2024-05-09 10:15:00"), QString(),
            QStringLiteral("entregar pela manhã")};
}

// The item grid of an order of kItems items.
shared::TextGrid itemGrid()
{
    shared::TextGrid items(kItems + 1, 7);
    for (int i = 1; i <= kItems; ++i) {
        const QStringList cells{QString(), QString::number(i), QStringLiteral("PRODUTO ") + QString::number(i),
                                QStringLiteral("2"), QStringLiteral("5.00"), QStringLiteral("1,50"),
                                QStringLiteral("9.85")};
        for (int c = 0; c < cells.size(); ++c) items.setCell(c, i, cells[c]);
    }
    return items;
}

void WriteOrders(benchmark::State &state)
{
    const bench::BenchDatabase &file = bench::suiteDatabase<fillShop>(bench::targetOf(state));
    caravela::TDM dm;
    dm.attach(file.params());
    bench::BareDatabase bare(file.params().database, file.params().user, file.params().password);
    bench::BareRowCommit bareCommit(bare);
    const shared::TextGrid items = itemGrid();

    bench::PerCommit perCommit;
    int o = 0;
    for (auto _ : state) {
        const caravela::OrderToWrite order{orderRow(o++), &items, kItems, caravela::ImportMode::Todos, false,
                                           QDateTime::currentDateTime()};
        state.SetIterationTime(perCommit.measure(
            dm.IBDatabaseGolm(), bare,
            [&] {
                if (!caravela::writeOrder(dm, order).written) throw std::runtime_error("order not written");
            },
            bareCommit));
    }
    perCommit.report(state);
}

}  // namespace

BENCHMARK(WriteOrders)->ArgName("server")->Arg(0)->Arg(1)->Iterations(kOrders)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
