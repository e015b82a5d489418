// The unit-price rule (BuscarPV) against a catalogue of 50,000 products,
// item after item as the counter prices them, beside the bare indexed reads
// it needs (statements prepared once, one read-only transaction per item),
// the two taking turns item by item. Arguments: "server" (0 embedded, 1
// through a server on loopback) and "operation" (0 none, 1 "A Vista", 2
// "Cartão", 3 "Atacado", 4 "Transferência"), with the auxiliary price table
// switched on. The target is under 1 ms per item and a ratio of at most
// 1.5. See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>
#include <QDir>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kProducts = 50000;
constexpr int kItems = 2000;
constexpr int kAuxiliaryCodes = 5000;

const std::array<QString, 5> kOperations = {QString(), QStringLiteral("A Vista"), QStringLiteral("Cartão"),
                                            QStringLiteral("Atacado"), QStringLiteral("Transferência")};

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

// The catalogue of each target, built on first use and kept for the run.
const bench::BenchDatabase &catalogue(bench::Target target)
{
    static std::map<bench::Target, std::unique_ptr<bench::BenchDatabase>> built;
    auto &file = built[target];
    if (!file) {
        file = std::make_unique<bench::BenchDatabase>(target, suiteScripts());
        fb::Database db = file->attach();
        fillCatalogue(db);
    }
    return *file;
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
    const bench::BenchDatabase &file = catalogue(bench::targetOf(state));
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
