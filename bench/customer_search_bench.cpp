// The closing tab's customer search by the start of a name, with the colour
// class of each hit's receivables, over 50,000 customers and 200,000
// receivables: each search has 500 hits. Beside it, in the same run, one
// bare query returning the same codes and classes (statement prepared once,
// one read-only transaction per search), the two taking turns search by
// search. Argument "server": 0 embedded, 1 through a server on loopback.
// The target is a ratio below 2: a look-up per hit (or per painted row)
// instead of one query would miss it by far. See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "dav/core/customer/customer.h"
#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

constexpr int kCustomers = 50000;
constexpr int kReceivablesPerDebtor = 5;  // four customers in five owe: 200,000 receivables
constexpr int kSearches = 40;

constexpr int kSurnames = 100;

// Each surname starts the names of 1 customer in 100: 500 hits a search.
QString surname(int i) { return QStringLiteral("SOBRENOME%1").arg(100 + i % kSurnames); }
// Only the last surname, which no search asks for, has deactivated customers.
bool deactivated(int code) { return code % kSurnames == kSurnames - 1 && code % 3 == 0; }

// One customer in ten blocked, a few deactivated; the receivables
// fall due from 200 days ago to 200 days ahead, so every colour shows.
void fillCustomers(fb::Database &db)
{
    const QDate today = QDate::currentDate();
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> days(-200, 200);
    fb::Transaction tx(db);
    fb::Statement customer(tx, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, RAZSOCIAL, TELEFONE, ENDERECO, CPF, "
                                              "BLOQUEAR, DESATIVAR, PERFIL, OBS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)"));
    fb::Statement receivable(tx, QStringLiteral("INSERT INTO CONTREC (CONTLANC, CODCLI, DATAVENC, VALOR) VALUES (?, ?, ?, ?)"));
    int64_t contlanc = 0;
    for (int code = 1; code <= kCustomers; ++code) {
        const QString name = surname(code) + QStringLiteral(" CLIENTE %1").arg(code);
        customer.execute(tx, {int64_t{code}, name, name + QStringLiteral(" LTDA"), QStringLiteral("(31) 3333-0000"),
                              QStringLiteral("RUA %1, %2").arg(code % 700).arg(code % 90),
                              QStringLiteral("%1").arg(10000000000LL + code), code % 10 == 0 ? "BLOQUEADO" : "NORMAL",
                              deactivated(code) ? "SIM" : "NAO", QStringLiteral("OBSERVAÇÃO %1").arg(code)});
        if (code % 5 == 0) continue;
        for (int i = 0; i < kReceivablesPerDebtor; ++i)
            receivable.execute(tx, {++contlanc, int64_t{code}, today.addDays(days(random)),
                                    text::Currency::fromScaled(1000 + code % 90000, 2)});
    }
    tx.commit();
}

// The same hits on the bare API: codes and classes in one query.
class BareSearch {
public:
    explicit BareSearch(const fb::ConnectParams &p)
        : db_(p.database, p.user, p.password),
          search_(db_, "SELECT CODIGO, CASE WHEN V IS NULL THEN 3 WHEN V < CURRENT_DATE THEN 1 "
                       "WHEN V = CURRENT_DATE THEN 0 ELSE 2 END FROM (SELECT C.CODIGO, C.NOME, "
                       "(SELECT FIRST 1 COALESCE(R.DATAVENC, DATE '1899-12-30') FROM CONTREC R "
                       "WHERE R.CODCLI = C.CODIGO ORDER BY R.DATAVENC) AS V FROM CLIENTES C "
                       "WHERE C.NOME STARTING WITH CAST(? AS VARCHAR(255)) AND (C.DESATIVAR <> 'SIM' OR C.DESATIVAR IS NULL)) "
                       "ORDER BY NOME, CODIGO")
    {
    }

    size_t search(const QString &prefix, int64_t &checksum)
    {
        Firebird::ITransaction *tx = db_.beginRead();
        search_.setText(0, prefix.toStdString());
        const size_t rows = search_.fetchAll(tx, [&] { checksum += search_.column(0) * 4 + search_.column(1); });
        db_.commit(tx);
        return rows;
    }

private:
    bench::BareDatabase db_;
    bench::BareStatement search_;
};

void SearchCustomers(benchmark::State &state)
{
    const bench::BenchDatabase &file = bench::suiteDatabase<fillCustomers>(bench::targetOf(state));
    dav::TDM_NEW dm;
    dm.attach(file.params());
    BareSearch bare(file.params());

    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (int i = 0; i < kSearches; ++i) {
            const QString prefix = surname(i * 37 % (kSurnames - 1)) + QLatin1Char(' ');
            int64_t layerSum = 0, bareSum = 0;
            size_t layerHits = 0, bareHits = 0;
            layerTotal += sides.measure(
                [&] {
                    const std::vector<dav::Cliente> hits =
                        dav::buscarClientes(dm, {dav::BuscaCliente::Tipo::NomeIniciando, prefix,
                                                 dav::FiltroAtivo::ForaSim, true});
                    for (const dav::Cliente &c : hits) layerSum += int64_t{c.codigo} * 4 + static_cast<int>(c.classe);
                    layerHits = hits.size();
                },
                [&] { bareHits = bare.search(prefix, bareSum); });
            if (layerHits != bareHits || layerSum != bareSum) throw std::logic_error("the two sides disagree");
            benchmark::DoNotOptimize(layerHits);
        }
        state.SetIterationTime(layerTotal);
    }
    state.SetItemsProcessed(state.iterations() * kSearches);
    sides.report(state);
}

}  // namespace

BENCHMARK(SearchCustomers)
    ->ArgNames({"server"})
    ->Args({0})
    ->Args({1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
