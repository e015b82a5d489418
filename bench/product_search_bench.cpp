// The product search of the order layout over 50,000 products (a third with
// a BARRA row): for each kind of search, the program's search reading the
// first 30 rows, as the list shows them; beside it, in the same run, the
// bare OO API reading the same rows with the best query for that kind
// (indexed where an index can serve, limited to those rows), statement
// prepared once, in one read-only transaction kept open. Arguments:
// "server" (0 embedded, 1 through a server on loopback) and "kind" (0 code,
// 1 barcode, 2 begins-with, 3 contains description, 4 maker, 5 part code).
// Target: ratio at most 1.5 per kind. See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/products/productlookup.h"
#include "dav/core/products/productsearch.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kProducts = 50000;
constexpr int kSearches = 40;
constexpr int kRows = dav::kProductRowsPerFetch;
constexpr int kWords = 50;
const char *const kMaterials[] = {"ACO", "LATAO", "PLASTICO", "MADEIRA", "VIDRO", "ALUMINIO", "BORRACHA"};

QString word(int i) { return QStringLiteral("W%1").arg(i % kWords, 2, 10, QLatin1Char('0')); }
QString maker(int i) { return QStringLiteral("MAKER%1").arg(i % 250, 3, 10, QLatin1Char('0')); }
QString barcode(int code) { return QString::number(7890000000000LL + code); }

void fillProducts(fb::Database &db)
{
    fb::Transaction tx(db);
    fb::Statement product(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, REF, FABRICANTE, "
                                             "NFABRICA, CODPECA, EST1, PVENDA, DESCMAXPERMITIDO, DESATIVA) "
                                             "VALUES (?, ?, ?, 'UN', ?, ?, ?, ?, ?, ?, ?)"));
    fb::Statement barra(tx, QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES (?, ?)"));
    for (int code = 1; code <= kProducts; ++code) {
        product.execute(tx, {int64_t{code},
                             QStringLiteral("%1 %2 %3").arg(word(code), QLatin1String(kMaterials[code % 7])).arg(code),
                             QStringLiteral("REF%1").arg(code), maker(code),
                             QStringLiteral("NF-%1").arg(code, 6, 10, QLatin1Char('0')),
                             QStringLiteral("PC-%1").arg(code * 7 % 1000000, 6, 10, QLatin1Char('0')),
                             text::Currency::fromUnits(code % 300), text::Currency::fromScaled(100 + code % 9000, 2),
                             text::Currency::fromUnits(code % 15), code % 97 == 0 ? "SIM" : "NAO"});
        if (code % 3 == 0) barra.execute(tx, {barcode(code), int64_t{code}});
    }
    tx.commit();
}

enum Kind { Code, Barcode, BeginsWith, Contains, Maker, PartCode };

struct Search {
    QString texto;
    QString bareText;  // the parameter as the bare query takes it
};

Search searchOf(Kind kind, int i)
{
    const int code = (i * 1237) % kProducts + 1;
    switch (kind) {
    case Code: return {QString::number(code), {}};
    case Barcode: return {barcode(code - code % 3 + 3), {}};
    case BeginsWith: return {word(i) + u' ', word(i) + u' '};
    case Contains: return {QLatin1String(kMaterials[i % 7]), u'%' + QLatin1String(kMaterials[i % 7]) + u'%'};
    case Maker: return {maker(i).mid(2), u'%' + maker(i).mid(2) + u'%'};
    case PartCode: {
        const QString part = QStringLiteral("0%1").arg(i % 90 + 10);
        return {part, u'%' + part + u'%'};
    }
    }
    return {};
}

// The best query of each kind on the bare API, with the columns the program reads.
QString bareQuery(Kind kind)
{
    const QString columns = dav::productColumns(QStringLiteral("P"));
    const QString active = QStringLiteral("COALESCE(P.DESATIVA, '') <> 'SIM'");
    switch (kind) {
    case Code:
        return QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.CODIGO = ? AND %2").arg(columns, active);
    case Barcode:
        return QStringLiteral("SELECT %1 FROM PRODUTO P JOIN BARRA B ON B.CODPRO = P.CODIGO WHERE B.CODBARRA = ? "
                              "AND %2 ORDER BY P.DESCRICAO")
            .arg(columns, active);
    case BeginsWith:
        return QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.DESCRICAO STARTING WITH ? AND %2 ORDER BY P.DESCRICAO")
            .arg(columns, active);
    case Contains:
        return QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.DESCRICAO LIKE ? AND %2 ORDER BY P.DESCRICAO")
            .arg(columns, active);
    case Maker:
        return QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.FABRICANTE LIKE ? ORDER BY P.DESCRICAO").arg(columns);
    case PartCode:
        return QStringLiteral("SELECT %1 FROM PRODUTO P WHERE P.NFABRICA LIKE ? OR P.CODPECA LIKE ? "
                              "ORDER BY P.NFABRICA")
            .arg(columns);
    }
    return {};
}

// That query limited to the rows the list shows: through a server, an open
// cursor would have the server produce a batch of rows ahead of them.
QString bareSql(Kind kind)
{
    return bareQuery(kind) + QStringLiteral(" ROWS 1 TO %1").arg(kRows);
}

// The program's search of that kind: its first rows' codes.
std::vector<int> layerSearch(dav::TDM_NEW &dm, Kind kind, const QString &texto)
{
    std::vector<dav::ProductRecord> rows;
    if (kind == BeginsWith) {
        // The item entry's text search, which fills the floating list.
        rows = dav::searchActiveProducts(dm, texto, dav::ProductTextSearch::StartsWith).first;
    } else {
        const dav::ProductSearchMode mode = kind == Maker      ? dav::ProductSearchMode::Fabricante
                                            : kind == PartCode ? dav::ProductSearchMode::PecaFabricante
                                                               : dav::ProductSearchMode::CodigoDescricao;
        dav::ProductCursor cursor(dm, mode, texto);
        rows = cursor.fetch(kRows);
    }
    std::vector<int> codes;
    for (const dav::ProductRecord &p : rows) codes.push_back(p.codigo);
    return codes;
}

void SearchProducts(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(1));
    const bench::BenchDatabase &file = bench::suiteDatabase<fillProducts>(bench::targetOf(state));
    dav::TDM_NEW dm;
    dm.attach(file.params());
    bench::BareDatabase bare(file.params().database, file.params().user, file.params().password);
    bench::BareStatement query(bare, bareSql(kind).toUtf8().constData());
    // One read-only read-committed transaction for every search, as the
    // program's look-ups have.
    Firebird::ITransaction *tx = bare.beginRead();

    // The layer prepares its statement at its first search, as the bare side
    // did above: neither preparation is timed.
    layerSearch(dm, kind, searchOf(kind, kSearches).texto);
    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (int i = 0; i < kSearches; ++i) {
            const Search search = searchOf(kind, i);
            std::vector<int> layerCodes, bareCodes;
            layerTotal += sides.measure([&] { layerCodes = layerSearch(dm, kind, search.texto); },
                                        [&] {
                                            const QString text = search.bareText.isEmpty() ? search.texto
                                                                                           : search.bareText;
                                            if (kind == Code) query.setInt(0, text.toLongLong());
                                            else query.setText(0, text.toStdString());
                                            if (kind == PartCode) query.setText(1, text.toStdString());
                                            query.fetchFirst(tx, kRows, [&] {
                                                bareCodes.push_back(static_cast<int>(query.column(0)));
                                            });
                                        });
            if (layerCodes != bareCodes || layerCodes.empty()) throw std::logic_error("the two sides disagree");
        }
        state.SetIterationTime(layerTotal);
    }
    bare.commit(tx);
    state.SetItemsProcessed(state.iterations() * kSearches);
    sides.report(state);
}

}  // namespace

BENCHMARK(SearchProducts)
    ->ArgNames({"server", "kind"})
    ->ArgsProduct({{0, 1}, {Code, Barcode, BeginsWith, Contains, Maker, PartCode}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
