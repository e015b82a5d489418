#include "bench/sides.h"

#include "platform/fb/credentials.h"
#include "platform/fb/script.h"
#include "tests/support/fb_server.h"

#include <QDir>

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

}  // namespace

QStringList suiteScripts()
{
    const QDir dir(QStringLiteral(GOLM_SUITEDB_DIR "/suite"));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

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
    state.counters["commits"] = static_cast<double>(commits_) / static_cast<double>(perCommit_.size());
    state.counters["commit_p50_ms"] = percentile(baseline_, 0.5) * ms;
    state.counters["per_commit_p50_ms"] = percentile(perCommit_, 0.5) * ms;
    state.counters["p50_ratio"] = percentile(perCommit_, 0.5) / percentile(baseline_, 0.5);
    state.counters["p95_ratio"] = percentile(perCommit_, 0.95) / percentile(baseline_, 0.95);
}

}  // namespace bench
