#pragma once
// What every benchmark of the database path shares: where its database
// lives (embedded engine or a server on loopback, always with forced
// writes on, as every database the programs create), and the timing of
// the layer beside the bare OO API, the two sides taking turns in one
// process on the same tables.

#include "platform/fb/database.h"
#include "platform/fb/transaction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

// Benchmarks take the target as their first argument: 0 embedded, 1 server.
enum class Target { Embedded = 0, Server = 1 };

Target targetOf(const benchmark::State &state);

// A new database file in a temporary folder, created through the target
// with forced writes on, from `scripts` (SQL files in the form isql reads)
// when given.
class BenchDatabase {
public:
    explicit BenchDatabase(Target target, const QStringList &scripts = {});

    const fb::ConnectParams &params() const { return params_; }
    // A new attachment of the layer.
    fb::Database attach() const { return fb::Database::attach(params_); }

private:
    QTemporaryDir dir_;
    fb::ConnectParams params_;
};

// The SQL files of the suite's schema (suitedb/suite), in the order they run.
QStringList suiteScripts();

// A database of the suite's schema for `target`, filled by `Fill` on first
// use and kept for the rest of the run.
template <void (*Fill)(fb::Database &)>
const BenchDatabase &suiteDatabase(Target target)
{
    static std::map<Target, std::unique_ptr<BenchDatabase>> built;
    std::unique_ptr<BenchDatabase> &file = built[target];
    if (!file) {
        file = std::make_unique<BenchDatabase>(target, suiteScripts());
        fb::Database db = file->attach();
        Fill(db);
    }
    return *file;
}

// Wall time of one call.
template <class Work>
double secondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The wall time of each unit of work on each side.
class Sides {
public:
    // Runs one unit of work on each side and returns the layer's seconds.
    // Which side goes first alternates from call to call, so that neither
    // always pays for what the other left behind.
    template <class Layer, class Bare>
    double measure(Layer &&layer, Bare &&bare)
    {
        double l = 0, b = 0;
        if (layer_.size() % 2 == 0) {
            b = secondsOf(bare);
            l = secondsOf(layer);
        } else {
            l = secondsOf(layer);
            b = secondsOf(bare);
        }
        layer_.push_back(l);
        bare_.push_back(b);
        return l;
    }

    // Counters, in milliseconds per unit of work: layer_mean_ms,
    // layer_p50_ms, layer_p95_ms and the same for bare; ratio, the layer's
    // total time over the bare side's, and ratio_p95. Labels the target.
    void report(benchmark::State &state) const;

private:
    std::vector<double> layer_, bare_;
};

// A unit of work that commits several times by design, measured per
// commit: its wall time divided by the commits it made through the layer
// on its attachment (read-only transactions left out), against one bare
// single-row commit in the same file, the two taking turns.
class PerCommit {
public:
    // Runs `unit` and `bareCommit` once each, which goes first alternating,
    // and returns the unit's seconds. Throws when the unit committed nothing.
    template <class Unit, class Bare>
    double measure(const fb::Database &db, Unit &&unit, Bare &&bareCommit)
    {
        double seconds = 0;
        uint64_t made = 0;
        auto timedUnit = [&] {
            const uint64_t before = db.writeCommits();
            seconds = secondsOf(unit);
            made = db.writeCommits() - before;
        };
        if (perCommit_.size() % 2 == 0) {
            timedUnit();
            baseline_.push_back(secondsOf(bareCommit));
        } else {
            baseline_.push_back(secondsOf(bareCommit));
            timedUnit();
        }
        if (made == 0) throw std::runtime_error("the unit of work committed nothing");
        commits_ += made;
        perCommit_.push_back(seconds / static_cast<double>(made));
        return seconds;
    }

    // Counters: commits (the mean per unit), commit_p50_ms (the bare
    // commit), per_commit_p50_ms, and p50_ratio / p95_ratio: the unit's
    // time per commit over the bare commit's time at the same percentile.
    void report(benchmark::State &state) const;

private:
    std::vector<double> perCommit_, baseline_;
    uint64_t commits_ = 0;
};

}  // namespace bench
