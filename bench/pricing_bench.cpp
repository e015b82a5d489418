// The unit-price rule against a catalogue of 50,000 products in an embedded
// suite database in a temporary folder: 10,000 items priced one after the
// other, as the counter prices them, under the operations that take the
// promotion rules and with the auxiliary price table switched on. The
// per-item time is the "per_item" counter; the target is under 1 ms.
#include "dav/core/datamodule.h"
#include "dav/core/pricing.h"
#include "dav/core/state.h"
#include "platform/fb/credentials.h"
#include "platform/fb/database.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

constexpr int kProducts = 50000;
constexpr int kItems = 10000;
constexpr int kAuxiliaryCodes = 5000;

fb::ConnectParams paramsFor(const QString &path)
{
    return {.database = path, .user = fb::defaultUser(), .password = {}};
}

QStringList suiteScripts()
{
    const QDir dir(QStringLiteral(GOLM_SUITEDB_DIR "/suite"));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// Every tenth product is on promotion (some with a quantity limit, some
// with a window that has ended), every seventh has a wholesale price.
void fillCatalogue(fb::Database &db)
{
    const QDate today = QDate::currentDate();
    fb::Transaction tx(db);
    fb::Statement insert(tx, QStringLiteral("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODIGOBARRA, GRUPO, PVENDA, "
                                            "DESCMAXPERMITIDO, PRECOPROMOCAO_DAV, DATAPROMO_INI_DAV, DATAPROMOCAO_DAV, "
                                            "QTDE_PROMO, P_NF, PCUSTO, CUSTOCONTAB, EST1, PRODUTO_PESADO_BAL) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int code = 1; code <= kProducts; ++code) {
        const text::Currency pvenda = text::Currency::fromScaled(100 + code % 9000, 2);
        const bool promotion = code % 10 == 0;
        const bool ended = code % 30 == 0;
        insert.execute(
            tx,
            {int64_t{code}, QStringLiteral("PRODUTO %1").arg(code), QStringLiteral("%1").arg(7890000000000LL + code),
             int64_t{code % 40}, pvenda, text::Currency::fromUnits(code % 15),
             promotion ? fb::Value(text::Currency::fromScaled(90 + code % 8000, 2)) : fb::Value(),
             promotion ? fb::Value(today.addDays(ended ? -20 : -2)) : fb::Value(),
             promotion ? fb::Value(today.addDays(ended ? -5 : 10)) : fb::Value(),
             code % 20 == 0 ? fb::Value(text::Currency::fromUnits(5)) : fb::Value(),
             code % 7 == 0 ? fb::Value(text::Currency::fromScaled(95 + code % 8500, 2)) : fb::Value(),
             text::Currency::fromScaled(60 + code % 6000, 2), text::Currency::fromScaled(65 + code % 6000, 2),
             text::Currency::fromUnits(code % 300), code % 25 == 0 ? "SIM" : "NAO"});
    }
    fb::Statement aux(
        tx, QStringLiteral("INSERT INTO TABELA_PVAUX (CODIGO_AUXILIAR, COD_PROD, PREC_VENDA) VALUES (?, ?, ?)"));
    for (int i = 1; i <= kAuxiliaryCodes; ++i)
        aux.execute(tx, {QStringLiteral("AUX%1").arg(i), int64_t{i * 9}, text::Currency::fromScaled(500 + i, 2)});
    fb::execute(
        tx, QStringLiteral(
                "INSERT INTO EMPRESA (CODIGO, DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO) VALUES (1, 'SIM', 'PCUSTO')"));
    for (const auto &[sigla, status] :
         {std::pair{"HABIL_TABELA_PRECO", "SIM"}, std::pair{"CALC_PVISTA_DEC", "SIM"}, std::pair{"PV_PROMO_QTDE", ""}})
        fb::execute(tx, QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES (?, ?)"), {sigla, status});
    tx.commit();
}

// The catalogue is built once for all runs of the benchmark.
class Catalogue {
public:
    Catalogue() : path_(dir_.filePath(QStringLiteral("catalogue.fdb")))
    {
        fb::Database db = fb::createDatabaseFromScripts(paramsFor(path_), suiteScripts(), {.forcedWrites = false});
        fillCatalogue(db);
        db.detach();
    }
    const QString &path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

const Catalogue &catalogue()
{
    static const Catalogue c;
    return c;
}

// What the counter types: mostly product codes, some auxiliary codes, with
// quantities around the promotions' limits.
struct Item {
    QString code;
    QString qtde;
};

std::vector<Item> items()
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> product(1, kProducts);
    std::uniform_int_distribution<int> auxiliary(1, kAuxiliaryCodes);
    std::uniform_int_distribution<int> quantity(1, 8);
    std::vector<Item> list;
    for (int i = 0; i < kItems; ++i) {
        const QString code =
            i % 20 == 0 ? QStringLiteral("aux%1").arg(auxiliary(random)) : QString::number(product(random));
        list.push_back({code, QString::number(quantity(random))});
    }
    return list;
}

void PriceItems(benchmark::State &state)
{
    const std::array<QString, 5> operations = {QString(), QStringLiteral("A Vista"), QStringLiteral("Cartão"),
                                               QStringLiteral("Atacado"), QStringLiteral("Transferência")};
    const std::vector<Item> list = items();
    dav::TDM_NEW dm;
    dm.attach(paramsFor(catalogue().path()));
    dav::vOperacao = operations[state.range(0)];

    for (auto _ : state) {
        for (const Item &item : list) benchmark::DoNotOptimize(dav::BuscarPV(dm, item.code, item.qtde));
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    // Seconds per item, shown with an SI prefix: "250u" is 250 µs.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * kItems),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(dav::vOperacao.isEmpty() ? "no operation" : dav::vOperacao.toStdString());
}

}  // namespace

BENCHMARK(PriceItems)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
