// The Firebird layer beside the bare OO API doing the same work, on embedded
// databases in a temporary folder: 10,000 inserts in one transaction with a
// statement prepared once, and 1,000 single-row transactions.
#include "platform/fb/database.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <firebird/Interface.h>

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using namespace Firebird;

constexpr int kBulkRows = 10000;
constexpr int kSingleRows = 1000;
const char *const kInsert = "INSERT INTO ITEM (ID, NOME, PRECO, DATA) VALUES (?, ?, ?, ?)";

// One row's data, made before the clock runs: each side converts it to what
// its own API takes.
struct Rows {
    std::vector<QString> names;
    std::vector<text::Currency> prices;
    QDate date{2026, 3, 5};

    explicit Rows(int n)
    {
        for (int i = 0; i < n; ++i) {
            names.push_back(QStringLiteral("PRODUTO %1").arg(i));
            prices.push_back(text::Currency::fromScaled(100 + i, 2));
        }
    }
};

const Rows &rows()
{
    static const Rows r(kBulkRows);
    return r;
}

// A fresh database file with the ITEM table, removed with the folder.
class BenchDatabase {
public:
    BenchDatabase() : path_(dir_.filePath(QStringLiteral("bench.fdb")))
    {
        fb::Database db = fb::Database::create(params(), {.forcedWrites = false});
        fb::Transaction tx(db);
        fb::Statement(tx, QStringLiteral("CREATE TABLE ITEM (ID INTEGER, NOME VARCHAR(40), PRECO NUMERIC(15,2), DATA DATE)"))
            .execute(tx);
        tx.commit();
    }
    fb::ConnectParams params() const { return {.database = path_, .user = QStringLiteral("SYSDBA"), .password = {}}; }
    QByteArray path() const { return path_.toUtf8(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// --- the layer ---------------------------------------------------------

void insertWithLayer(fb::Statement &insert, fb::Transaction &tx, int i)
{
    const Rows &r = rows();
    insert.execute(tx, {i, r.names[i], r.prices[i], r.date});
}

void LayerBulkInsert(benchmark::State &state)
{
    BenchDatabase file;
    fb::Database db = fb::Database::attach(file.params());
    fb::Statement insert(db, QString::fromLatin1(kInsert));
    for (auto _ : state) {
        fb::Transaction tx(db);
        for (int i = 0; i < kBulkRows; ++i) insertWithLayer(insert, tx, i);
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kBulkRows);
}

void LayerSingleRowCommits(benchmark::State &state)
{
    BenchDatabase file;
    fb::Database db = fb::Database::attach(file.params());
    fb::Statement insert(db, QString::fromLatin1(kInsert));
    for (auto _ : state) {
        for (int i = 0; i < kSingleRows; ++i) {
            fb::Transaction tx(db);
            insertWithLayer(insert, tx, i);
            tx.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSingleRows);
}

// --- the bare OO API ---------------------------------------------------

void check(CheckStatusWrapper &st)
{
    if (st.getState() & IStatus::STATE_ERRORS) {
        char message[1024];
        fb_get_master_interface()->getUtilInterface()->formatStatus(message, sizeof message, &st);
        throw std::runtime_error(message);
    }
}

class Bare {
public:
    explicit Bare(const BenchDatabase &file)
        : master_(fb_get_master_interface()), st_(master_->getStatus())
    {
        IXpbBuilder *dpb = master_->getUtilInterface()->getXpbBuilder(&st_, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st_, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st_, isc_dpb_lc_ctype, "WIN1252");
        const QByteArray path = file.path();
        provider_ = master_->getDispatcher();
        att_ = provider_->attachDatabase(&st_, path.constData(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
        dpb->dispose();
        check(st_);
        ITransaction *tx = begin();
        stmt_ = att_->prepare(&st_, tx, 0, kInsert, SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        check(st_);
        commit(tx);
        meta_ = stmt_->getInputMetadata(&st_);
        check(st_);
        for (unsigned i = 0; i < 4; ++i) {
            offsets_[i] = meta_->getOffset(&st_, i);
            nullOffsets_[i] = meta_->getNullOffset(&st_, i);
        }
        buffer_.assign(meta_->getMessageLength(&st_), 0);
        check(st_);
    }
    ~Bare()
    {
        meta_->release();
        stmt_->free(&st_);
        att_->detach(&st_);
        provider_->release();
        st_.dispose();
    }

    ITransaction *begin()
    {
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
        ITransaction *tx = att_->startTransaction(&st_, sizeof tpb, tpb);
        check(st_);
        return tx;
    }
    void commit(ITransaction *tx)
    {
        tx->commit(&st_);
        check(st_);
    }

    void insert(ITransaction *tx, int i)
    {
        const Rows &r = rows();
        unsigned char *b = buffer_.data();
        for (unsigned f = 0; f < 4; ++f) std::memset(b + nullOffsets_[f], 0, sizeof(short));
        const int32_t id = i;
        std::memcpy(b + offsets_[0], &id, sizeof id);
        const QByteArray name = r.names[i].toLatin1();
        const auto length = static_cast<uint16_t>(name.size());
        std::memcpy(b + offsets_[1], &length, sizeof length);
        std::memcpy(b + offsets_[1] + sizeof length, name.constData(), length);
        const int64_t price = r.prices[i].toScaled(2);
        std::memcpy(b + offsets_[2], &price, sizeof price);
        const ISC_DATE date = static_cast<ISC_DATE>(r.date.toJulianDay() - 2400001);
        std::memcpy(b + offsets_[3], &date, sizeof date);
        stmt_->execute(&st_, tx, meta_, b, nullptr, nullptr);
        check(st_);
    }

private:
    IMaster *master_;
    CheckStatusWrapper st_;
    IProvider *provider_ = nullptr;
    IAttachment *att_ = nullptr;
    IStatement *stmt_ = nullptr;
    IMessageMetadata *meta_ = nullptr;
    unsigned offsets_[4] = {};
    unsigned nullOffsets_[4] = {};
    std::vector<unsigned char> buffer_;
};

void BareBulkInsert(benchmark::State &state)
{
    BenchDatabase file;
    Bare bare(file);
    for (auto _ : state) {
        ITransaction *tx = bare.begin();
        for (int i = 0; i < kBulkRows; ++i) bare.insert(tx, i);
        bare.commit(tx);
    }
    state.SetItemsProcessed(state.iterations() * kBulkRows);
}

void BareSingleRowCommits(benchmark::State &state)
{
    BenchDatabase file;
    Bare bare(file);
    for (auto _ : state) {
        for (int i = 0; i < kSingleRows; ++i) {
            ITransaction *tx = bare.begin();
            bare.insert(tx, i);
            bare.commit(tx);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSingleRows);
}

}  // namespace

BENCHMARK(BareBulkInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerBulkInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSingleRowCommits)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerSingleRowCommits)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
