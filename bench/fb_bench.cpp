// The Firebird layer as the programs use it (the one-call forms, in short
// transactions) beside the bare OO API with statements prepared once, the
// two taking turns on the same tables: a sale-shaped transaction of 17
// statements, and 1,000 single-row commits. Argument "server": 0 embedded,
// 1 through a server on loopback. See bench/README.md.
#include "bench/bare.h"
#include "bench/sides.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using bench::BareStatement;
using text::Currency;

constexpr int kProducts = 1000;
constexpr int kItemsPerSale = 4;
constexpr int kSales = 300;
constexpr int kCommits = 1000;

// Products to sell, a generator for the sale numbers, the sale's rows.
const char *const kSchema = R"(
CREATE TABLE PRODUCT (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), PRICE NUMERIC(15,2), STOCK NUMERIC(15,3));
CREATE TABLE SALE (ID INTEGER NOT NULL PRIMARY KEY, CUSTOMER INTEGER, SOLD_AT TIMESTAMP, TOTAL NUMERIC(15,2));
CREATE TABLE SALE_ITEM (SALE_ID INTEGER NOT NULL, LINE INTEGER NOT NULL, PRODUCT_ID INTEGER, QTY NUMERIC(15,3),
  PRICE NUMERIC(15,2), CONSTRAINT PK_SALE_ITEM PRIMARY KEY (SALE_ID, LINE));
CREATE TABLE PAYMENT (SALE_ID INTEGER NOT NULL, KIND VARCHAR(20), AMOUNT NUMERIC(15,2));
CREATE INDEX IX_PAYMENT_SALE ON PAYMENT (SALE_ID);
CREATE GENERATOR G_SALE;
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
BEGIN
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO PRODUCT VALUES (:I, 'PRODUTO ' || :I, 1 + MOD(:I, 90) + 0.99, 100000);
    I = I + 1;
  END
END^
SET TERM ; ^
)";

const char *const kNextSale = "SELECT GEN_ID(G_SALE, 1) FROM RDB$DATABASE";
const char *const kInsertSale = "INSERT INTO SALE (ID, CUSTOMER, SOLD_AT, TOTAL) VALUES (?, ?, ?, 0)";
const char *const kReadProduct = "SELECT PRICE, STOCK FROM PRODUCT WHERE ID = ?";
const char *const kInsertItem = "INSERT INTO SALE_ITEM (SALE_ID, LINE, PRODUCT_ID, QTY, PRICE) VALUES (?, ?, ?, ?, ?)";
const char *const kTakeStock = "UPDATE PRODUCT SET STOCK = STOCK - ? WHERE ID = ?";
const char *const kInsertPayment = "INSERT INTO PAYMENT (SALE_ID, KIND, AMOUNT) VALUES (?, ?, ?)";
const char *const kSetTotal = "UPDATE SALE SET TOTAL = ? WHERE ID = ?";
const char *const kCountItems = "SELECT COUNT(*) FROM SALE_ITEM WHERE SALE_ID = ?";

QString schemaFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("schema.sql"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(kSchema) < 0) throw std::runtime_error("cannot write the schema");
    return path;
}

// The database of one benchmark run, shared by both sides.
bench::BenchDatabase saleDatabase(bench::Target target)
{
    QTemporaryDir dir;
    return bench::BenchDatabase(target, {schemaFile(dir)});
}

int productFor(int sale, int line) { return (sale * kItemsPerSale + line) % kProducts + 1; }

// --- the layer, as the programs call it ---------------------------------

void layerSale(fb::Database &db, int n)
{
    const QDateTime soldAt(QDate(2026, 3, 5), QTime(10, 30));
    fb::Transaction tx(db, fb::TxOptions::readCommitted());
    const int64_t sale = fb::queryValue(tx, QString::fromLatin1(kNextSale))->asInt64();
    fb::execute(tx, QString::fromLatin1(kInsertSale), {sale, int64_t{n % 50}, soldAt});
    Currency total;
    const Currency qty = Currency::fromUnits(2);
    for (int line = 1; line <= kItemsPerSale; ++line) {
        const int64_t product = productFor(n, line);
        const auto row = fb::queryOne(tx, QString::fromLatin1(kReadProduct), {product});
        const Currency price = (*row)["PRICE"].asCurrency();
        fb::execute(tx, QString::fromLatin1(kInsertItem), {sale, int64_t{line}, product, qty, price});
        fb::execute(tx, QString::fromLatin1(kTakeStock), {qty, product});
        total = total + price * qty;
    }
    fb::execute(tx, QString::fromLatin1(kInsertPayment), {sale, QStringLiteral("DINHEIRO"), total});
    fb::execute(tx, QString::fromLatin1(kSetTotal), {total, sale});
    if (fb::queryValue(tx, QString::fromLatin1(kCountItems), {sale})->asInt64() != kItemsPerSale)
        throw std::runtime_error("the layer's sale lost an item");
    tx.commit();
}

void layerCommit(fb::Database &db, int n)
{
    fb::Transaction tx(db, fb::TxOptions::readCommitted());
    fb::execute(tx, QString::fromLatin1(kInsertPayment),
                {int64_t{n}, QStringLiteral("PIX"), Currency::fromScaled(1000 + n, 2)});
    tx.commit();
}

// --- the bare OO API, statements prepared once --------------------------

class BareSale {
public:
    explicit BareSale(const fb::ConnectParams &p)
        : db_(p.database, p.user, p.password),
          nextSale_(db_, kNextSale),
          insertSale_(db_, kInsertSale),
          readProduct_(db_, kReadProduct),
          insertItem_(db_, kInsertItem),
          takeStock_(db_, kTakeStock),
          insertPayment_(db_, kInsertPayment),
          setTotal_(db_, kSetTotal),
          countItems_(db_, kCountItems)
    {
    }

    void sale(int n)
    {
        Firebird::ITransaction *tx = db_.beginWrite();
        nextSale_.fetchOne(tx);
        const int64_t sale = nextSale_.column(0);
        insertSale_.setInt(0, sale);
        insertSale_.setInt(1, n % 50);
        insertSale_.setTimestamp(2, bench::iscTimestamp(2026, 3, 5, (10 * 60 + 30) * 60'000));
        insertSale_.execute(tx);
        int64_t total = 0;  // in cents
        const int64_t qty = 2000;  // 2 in thousandths
        for (int line = 1; line <= kItemsPerSale; ++line) {
            const int product = productFor(n, line);
            readProduct_.setInt(0, product);
            readProduct_.fetchOne(tx);
            const int64_t price = readProduct_.column(0);
            for (const auto &[i, v] : {std::pair{0, sale}, {1, int64_t{line}}, {2, int64_t{product}}, {3, qty}, {4, price}})
                insertItem_.setInt(i, v);
            insertItem_.execute(tx);
            takeStock_.setInt(0, qty);
            takeStock_.setInt(1, product);
            takeStock_.execute(tx);
            total += price * qty / 1000;
        }
        insertPayment_.setInt(0, sale);
        insertPayment_.setText(1, "DINHEIRO");
        insertPayment_.setInt(2, total);
        insertPayment_.execute(tx);
        setTotal_.setInt(0, total);
        setTotal_.setInt(1, sale);
        setTotal_.execute(tx);
        countItems_.setInt(0, sale);
        if (!countItems_.fetchOne(tx) || countItems_.column(0) != kItemsPerSale)
            throw std::runtime_error("the bare sale lost an item");
        db_.commit(tx);
    }

    void commit(int n)
    {
        Firebird::ITransaction *tx = db_.beginWrite();
        insertPayment_.setInt(0, n);
        insertPayment_.setText(1, "PIX");
        insertPayment_.setInt(2, 1000 + n);
        insertPayment_.execute(tx);
        db_.commit(tx);
    }

private:
    bench::BareDatabase db_;
    BareStatement nextSale_, insertSale_, readProduct_, insertItem_, takeStock_, insertPayment_, setTotal_,
        countItems_;
};

// --- the benchmarks -----------------------------------------------------

// One sale per side per iteration.
void SaleTransaction(benchmark::State &state)
{
    const bench::BenchDatabase file = saleDatabase(bench::targetOf(state));
    fb::Database db = file.attach();
    BareSale bare(file.params());
    bench::Sides sides;
    int n = 0;
    for (auto _ : state) {
        state.SetIterationTime(sides.measure([&] { layerSale(db, n); }, [&] { bare.sale(n); }));
        ++n;
    }
    sides.report(state);
}

// 1,000 commits per side per iteration, the sides taking turns commit by commit.
void SingleRowCommits(benchmark::State &state)
{
    const bench::BenchDatabase file = saleDatabase(bench::targetOf(state));
    fb::Database db = file.attach();
    BareSale bare(file.params());
    bench::Sides sides;
    for (auto _ : state) {
        double layerTotal = 0;
        for (int i = 0; i < kCommits; ++i)
            layerTotal += sides.measure([&] { layerCommit(db, i); }, [&] { bare.commit(i); });
        state.SetIterationTime(layerTotal);
    }
    sides.report(state);
}

}  // namespace

BENCHMARK(SaleTransaction)->ArgName("server")->Arg(0)->Arg(1)->Iterations(kSales)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleRowCommits)->ArgName("server")->Arg(0)->Arg(1)->Iterations(2)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
