#include "bench/sides.h"

#include "platform/fb/credentials.h"
#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "tests/support/fb_databases.h"
#include "tests/support/fb_server.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// One server for the whole run, started on first use.
const OwnServer &server()
{
    static const OwnServer s;
    return s;
}

double percentile(std::vector<double> samples, double p)
{
    if (samples.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(k), samples.end());
    return samples[k];
}

double total(const std::vector<double> &samples) { return std::accumulate(samples.begin(), samples.end(), 0.0); }

const char *const kPageWrites =
    "SELECT IO.MON$PAGE_WRITES FROM MON$ATTACHMENTS A JOIN MON$IO_STATS IO ON IO.MON$STAT_ID = A.MON$STAT_ID "
    "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION";

}  // namespace

void createBareRowTable(fb::Database &db)
{
    fb::Transaction ddl(db);
    fb::execute(ddl, QStringLiteral("CREATE TABLE BENCH_ROW (ID INTEGER NOT NULL PRIMARY KEY, VALOR NUMERIC(18,4))"));
    ddl.commit();
}

BareRowCommit::BareRowCommit(BareDatabase &db)
    : db_(db), insert_(db, "INSERT INTO BENCH_ROW (ID, VALOR) VALUES (?, ?)")
{
}

void BareRowCommit::operator()()
{
    Firebird::ITransaction *tx = db_.beginWrite();
    insert_.setInt(0, ++row_);
    insert_.setInt(1, 10000);
    insert_.execute(tx);
    db_.commit(tx);
}

int64_t pageWrites(fb::Database &db)
{
    fb::Transaction tx(db, fb::TxOptions::readOnlyCommitted());
    return fb::queryValue(tx, QString::fromLatin1(kPageWrites))->asInt64();
}

int64_t pageWrites(BareDatabase &db)
{
    BareStatement query(db, kPageWrites);
    Firebird::ITransaction *tx = db.beginRead();
    query.fetchOne(tx);
    db.commit(tx);
    return query.column(0);
}

QStringList suiteScripts() { return suitedbScripts(QStringLiteral("suite")); }

Target targetOf(const benchmark::State &state) { return static_cast<Target>(state.range(0)); }

BenchDatabase::BenchDatabase(Target target, const QStringList &scripts)
{
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    const QString path = dir_.filePath(QStringLiteral("bench.fdb"));
    if (target == Target::Server) {
        params_ = server().params(path);
    } else {
        params_ = {.database = path, .user = fb::defaultUser(), .password = {}};
    }
    // Forced writes stay on: commits cost what they cost the programs.
    fb::createDatabaseFromScripts(params_, scripts).detach();
}

void Sides::report(benchmark::State &state) const
{
    constexpr double ms = 1e3;
    for (const auto &[name, samples] : {std::pair{"layer", &layer_}, std::pair{"bare", &bare_}}) {
        const std::string side(name);
        state.counters[side + "_mean_ms"] = total(*samples) / static_cast<double>(samples->size()) * ms;
        state.counters[side + "_p50_ms"] = percentile(*samples, 0.5) * ms;
        state.counters[side + "_p95_ms"] = percentile(*samples, 0.95) * ms;
    }
    state.counters["ratio"] = total(layer_) / total(bare_);
    state.counters["ratio_p95"] = percentile(layer_, 0.95) / percentile(bare_, 0.95);
    state.SetLabel(targetOf(state) == Target::Server ? "server on loopback" : "embedded");
}

void PerCommit::report(benchmark::State &state) const
{
    constexpr double ms = 1e3;
    const double commits = static_cast<double>(commits_) / static_cast<double>(units_.size());
    state.counters["commits"] = commits;
    state.counters["unit_p50_ms"] = percentile(units_, 0.5) * ms;
    state.counters["unit_p95_ms"] = percentile(units_, 0.95) * ms;
    state.counters["bare_p50_ms"] = percentile(bare_, 0.5) * ms;
    state.counters["bare_p95_ms"] = percentile(bare_, 0.95) * ms;
    state.counters["commit_p50_ms"] = percentile(bare_, 0.5) / commits * ms;
    state.counters["p50_ratio"] = percentile(units_, 0.5) / percentile(bare_, 0.5);
    state.counters["p95_ratio"] = percentile(units_, 0.95) / percentile(bare_, 0.95);
    state.counters["pages"] = static_cast<double>(pages_) / static_cast<double>(units_.size());
    state.counters["bare_pages"] = static_cast<double>(barePages_) / (commits * static_cast<double>(units_.size()));
    state.counters["page_p50_ratio"] = percentile(unitPerPage_, 0.5) / percentile(barePerPage_, 0.5);
    state.SetLabel(targetOf(state) == Target::Server ? "server on loopback" : "embedded");
}

}  // namespace bench
