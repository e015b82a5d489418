// How the look-ups of the counter and of the settlement program grow with
// their tables: each one, with a rare and a common search text, on a
// database of 1,000 customers, products, DAVs and receivables and on one of
// 100,000 of each, the two sizes taking turns call by call. The answer is
// the same at both sizes (the rare texts find 2 or 3 rows, the common ones
// about 200, or the 30 rows a list shows), so that the counter `growth`,
// the median at 100,000 over the median at 1,000, shows what the table's
// size costs a look-up. Target: at most 3 for every indexed look-up. The
// searches for a text anywhere in a column (LIKE '%x%') read every row by
// nature: they are timed for their cost at 100,000. Arguments: "server" (0
// embedded, 1 through a server on loopback) and "lookup" (the table below).
// See bench/README.md.
#include "acerto/core/customer/search.h"
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/receivables/list.h"
#include "bench/sides.h"
#include "dav/core/customer/customer.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/products/productsearch.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "shared/core/textgrid.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kSmall = 1000;
constexpr int kLarge = 100000;
constexpr int kCalls = 100;  // per size

// The rows every size has, at the same codes and texts:
// - customers 11 to 210 are named "MARIA APARECIDA ...", 211 to 213
//   "ZULEICA ..."; the others "CLIENTE 000123";
// - products 101 to 300 are "TINTA ACRILICA ...", 7 to 9 "ZARCAO ESPECIAL
//   ..."; the others take one of ten words (a tenth "PARAFUSO ...");
//   REFERENCIA "R123" ("QX-4" to "QX-6" for products 4 to 6), NFABRICA "NF"
//   and the code times 31; one in fifty deactivated;
// - DAVs 50 a day up to today, the last 200 open (waiting for the cash
//   desk), the others closed; every third of the walk-in customer (code 1),
//   every tenth of employee 1; customer 99991 and employee 11 have two open
//   DAVs and two closed ones;
// - receivables: 200 of customer 2 under document "D-COMUM", 3 of customer 3,
//   the others of customers from 10 on, three to a document "D123".
void fill(fb::Database &db, int n)
{
    fb::Transaction tx(db);
    fb::execute(tx,
                QStringLiteral(
                    "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= N) DO BEGIN "
                    "INSERT INTO CLIENTES (CODIGO, NOME, RAZSOCIAL, LIMITECOMPRA, DESATIVAR, BLOQUEAR) VALUES (:I, "
                    "CASE WHEN :I BETWEEN 11 AND 210 THEN 'MARIA APARECIDA ' || :I "
                    "WHEN :I BETWEEN 211 AND 213 THEN 'ZULEICA ' || :I ELSE 'CLIENTE ' || LPAD(:I, 6, '0') END, "
                    "'RAZAO ' || :I, 1000, 'NAO', 'NORMAL'); "
                    "I = I + 1; END END"),
                {int64_t{n}});
    fb::execute(tx,
                QStringLiteral(
                    "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= N) DO BEGIN "
                    "INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, NFABRICA, FABRICANTE, CODPECA, REF, PVENDA, "
                    "DESCMAXPERMITIDO, EST1, DESATIVA) VALUES (:I, "
                    "CASE WHEN :I BETWEEN 101 AND 300 THEN 'TINTA ACRILICA ' || :I "
                    "WHEN :I BETWEEN 7 AND 9 THEN 'ZARCAO ESPECIAL ' || :I "
                    "ELSE DECODE(MOD(:I, 10), 0, 'PARAFUSO', 1, 'ARRUELA', 2, 'BROCA', 3, 'CHAVE', 4, 'LIXA', "
                    "5, 'MANGUEIRA', 6, 'FITA', 7, 'COLA', 8, 'PREGO', 'DISCO') || ' ' || LPAD(:I, 6, '0') END, "
                    "IIF(:I BETWEEN 4 AND 6, 'QX-' || :I, 'R' || :I), 'NF' || (:I * 31), "
                    "'FABRICANTE ' || MOD(:I, 50), 'CP' || :I, 'UN', "
                    "10 + MOD(:I, 90), MOD(:I, 15), MOD(:I, 300), IIF(MOD(:I, 50) = 49, 'SIM', 'NAO')); "
                    "I = I + 1; END END"),
                {int64_t{n}});
    fb::execute(tx,
                QStringLiteral(
                    "EXECUTE BLOCK (N INTEGER = ?, HOJE DATE = ?) AS DECLARE I INTEGER = 1; BEGIN "
                    "WHILE (I <= N) DO BEGIN "
                    "INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, STATUS, CONDPGTP, VALORVENDA) "
                    "VALUES (:I, "
                    "CASE WHEN :I IN (:N - 5, :N - 15, 10, 20) THEN 99991 WHEN MOD(:I, 3) = 0 THEN 1 "
                    "ELSE 2 + MOD(:I, :N / 10) END, 'CLIENTE ' || :I, "
                    "CASE WHEN :I IN (:N - 7, :N - 17, 30, 40) THEN 11 WHEN MOD(:I, 10) = 0 THEN 1 "
                    "ELSE 2 + MOD(:I, 9) END, "
                    ":HOJE - (:N - :I) / 50, IIF(:I > :N - 200, 'ABERTO', 'FECHADO'), 'VENDA', 20); "
                    "I = I + 1; END END"),
                {int64_t{n}, QDate::currentDate()});
    fb::execute(tx,
                QStringLiteral(
                    "EXECUTE BLOCK (N INTEGER = ?, HOJE DATE = ?) AS DECLARE I INTEGER = 1; BEGIN "
                    "WHILE (I <= N) DO BEGIN "
                    "INSERT INTO CONTREC (CONTLANC, CODCLI, NOME, NNOTA, DATALANC, DATAVENC, VALOR, VALORINICIAL, "
                    "VALOR_JUROS, JUROS) VALUES (:I, "
                    "CASE WHEN :I <= 200 THEN 2 WHEN :I <= 203 THEN 3 ELSE 10 + MOD(:I, :N / 10) END, "
                    "'CLIENTE ' || :I, IIF(:I <= 200, 'D-COMUM', 'D' || (:I / 3)), :HOJE - 40, "
                    ":HOJE + MOD(:I, 60) - 30, 10, 10, 10, 0); "
                    "I = I + 1; END END"),
                {int64_t{n}, QDate::currentDate()});
    tx.commit();
    // The statistics a database of that size has once the server has
    // measured its indexes (after a restore, or by hand): the plans are
    // chosen by them.
    tx.start();
    const std::vector<fb::Row> indexes = fb::queryAll(
        tx, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"));
    for (const fb::Row &index : indexes)
        fb::execute(tx, QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(index["NAME"].asString()));
    tx.commit();
}

template <int N>
void fillSized(fb::Database &db)
{
    fill(db, N);
}

// The two programs' data modules on one database.
struct Programs {
    explicit Programs(const fb::ConnectParams &params)
    {
        dav.attach(params);
        acerto.attach(params);
    }
    dav::TDM_NEW dav;
    acerto::TDM acerto;
};

struct LookUp {
    const char *name;
    std::function<void(Programs &)> run;
};

dav::OpenDavFilter openDavs(dav::OpenDavFilter::Criterio criterio, const char *texto)
{
    return {criterio, QString::fromLatin1(texto)};
}

std::function<void(Programs &)> searchOpenDavs(dav::OpenDavFilter filter)
{
    return [filter](Programs &p) {
        benchmark::DoNotOptimize(dav::searchOpenDavs(p.dav, filter, QDate::currentDate()));
    };
}

// The floating list of the item entry: its first rows, and the cursor closed.
std::function<void(Programs &)> searchProducts(const char *texto, dav::ProductTextSearch search)
{
    return [=](Programs &p) { benchmark::DoNotOptimize(dav::searchActiveProducts(p.dav, texto, search).first); };
}

// The search tab's list of a mode: its first rows, and the cursor closed.
std::function<void(Programs &)> searchTab(const char *texto, dav::ProductSearchMode mode)
{
    return [=](Programs &p) {
        dav::ProductCursor cursor(p.dav, mode, QString::fromLatin1(texto));
        benchmark::DoNotOptimize(cursor.fetch(dav::kProductRowsPerFetch));
    };
}

std::function<void(Programs &)> closingTabCustomers(const char *texto)
{
    return [=](Programs &p) {
        dav::BuscaCliente busca{dav::BuscaCliente::Tipo::NomeIniciando, QString::fromLatin1(texto)};
        busca.lista = true;
        benchmark::DoNotOptimize(dav::buscarClientes(p.dav, busca));
    };
}

std::function<void(Programs &)> acertoSearch(acerto::ModoBusca modo, const char *texto)
{
    return [=](Programs &p) {
        benchmark::DoNotOptimize(acerto::buscarCliente(p.acerto, modo, QString::fromLatin1(texto), QString()));
    };
}

std::function<void(Programs &)> acertoList(int codigo)
{
    return [=](Programs &p) {
        shared::TextGrid grid(2, 17);
        benchmark::DoNotOptimize(acerto::BuscaContasReceber(p.acerto, acerto::Selecao::cliente(codigo),
                                                            acerto::Ordem::DataVenc, QDate::currentDate(), grid));
    };
}

using dav::ProductTextSearch;
using Criterio = dav::OpenDavFilter::Criterio;

const std::vector<LookUp> &lookUps()
{
    static const std::vector<LookUp> list = {
        {"open DAVs of a customer, common (walk-in)", searchOpenDavs(openDavs(Criterio::Cliente, "1"))},
        {"open DAVs of a customer, rare", searchOpenDavs(openDavs(Criterio::Cliente, "99991"))},
        {"open DAVs of an employee, common", searchOpenDavs(openDavs(Criterio::Funcionario, "1"))},
        {"open DAVs of an employee, rare", searchOpenDavs(openDavs(Criterio::Funcionario, "11"))},
        {"today's DAVs waiting for the cash desk", searchOpenDavs(openDavs(Criterio::NumDav, ""))},
        {"item entry begins-with, common (a tenth)", searchProducts("PARAFUSO", ProductTextSearch::StartsWith)},
        {"item entry begins-with, common (200)", searchProducts("TINTA", ProductTextSearch::StartsWith)},
        {"item entry begins-with, rare", searchProducts("ZARCAO", ProductTextSearch::StartsWith)},
        {"item entry begins-with, rare reference", searchProducts("QX", ProductTextSearch::StartsWith)},
        {"item panel begins-with, rare", searchProducts("ZARCAO", ProductTextSearch::StartsWithDescOrRef)},
        {"price of an item (BuscarPV)",
         [](Programs &p) {
             benchmark::DoNotOptimize(dav::BuscarPV(p.dav, QStringLiteral("777"), QStringLiteral("1")));
         }},
        {"closing tab customers by name, common", closingTabCustomers("MARIA")},
        {"closing tab customers by name, rare", closingTabCustomers("ZULEICA")},
        {"Acerto customers by name, common", acertoSearch(acerto::ModoBusca::Cliente, "MARIA")},
        {"Acerto customers by name, rare", acertoSearch(acerto::ModoBusca::Cliente, "ZULEICA")},
        {"Acerto customer by code with open debt, common", acertoSearch(acerto::ModoBusca::Cliente, "2")},
        {"Acerto customer by code with open debt, rare", acertoSearch(acerto::ModoBusca::Cliente, "3")},
        {"Acerto by document number, common", acertoSearch(acerto::ModoBusca::Documento, "D-COMUM")},
        {"Acerto by document number, rare", acertoSearch(acerto::ModoBusca::Documento, "D100")},
        {"Acerto receivables list, common", acertoList(2)},
        {"Acerto receivables list, rare", acertoList(3)},
        {"item entry contains (full scan)", searchProducts("ZARCAO", ProductTextSearch::Contains)},
        {"search tab contains description (full scan)",
         searchTab("ZARCAO", dav::ProductSearchMode::CodigoDescricao)},
        {"search tab maker (full scan)", searchTab("ZZZ", dav::ProductSearchMode::Fabricante)},
        {"search tab part or maker's code (full scan)", searchTab("ZZZ", dav::ProductSearchMode::PecaFabricante)},
    };
    return list;
}

double median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2),
                     samples.end());
    return samples[samples.size() / 2];
}

void Growth(benchmark::State &state)
{
    const bench::Target target = bench::targetOf(state);
    const LookUp &lookUp = lookUps().at(static_cast<size_t>(state.range(1)));
    Programs small(bench::suiteDatabase<fillSized<kSmall>>(target).params());
    Programs large(bench::suiteDatabase<fillSized<kLarge>>(target).params());
    // Statements prepared and pages read once on each side, as a program
    // that has been running a while has them.
    lookUp.run(small);
    lookUp.run(large);
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < kCalls; ++i) {
            const bool smallFirst = i % 2 == 0;
            double s = 0, l = 0;
            if (smallFirst) s = bench::secondsOf([&] { lookUp.run(small); });
            l = bench::secondsOf([&] { lookUp.run(large); });
            if (!smallFirst) s = bench::secondsOf([&] { lookUp.run(small); });
            smallTimes.push_back(s);
            largeTimes.push_back(l);
            total += l;
        }
        state.SetIterationTime(total);
    }
    constexpr double ms = 1e3;
    const double smallP50 = median(smallTimes), largeP50 = median(largeTimes);
    state.counters["p50_1k_ms"] = smallP50 * ms;
    state.counters["p50_100k_ms"] = largeP50 * ms;
    state.counters["growth"] = largeP50 / smallP50;
    state.SetLabel(std::string(lookUp.name) +
                   (target == bench::Target::Server ? ", server on loopback" : ", embedded"));
}

}  // namespace

int main(int argc, char **argv)
{
    for (int lookup = 0; lookup < static_cast<int>(lookUps().size()); ++lookup)
        for (int server : {0, 1})
            benchmark::RegisterBenchmark("Growth", Growth)
                ->ArgNames({"server", "lookup"})
                ->Args({server, lookup})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
