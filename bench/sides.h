#pragma once
// What every benchmark of the database path shares: where its database
// lives (embedded engine or a server on loopback, always with forced
// writes on, as every database the programs create), and the timing of
// the layer beside the bare OO API, the two sides taking turns in one
// process on the same tables.

#include "bench/bare.h"
#include "platform/fb/database.h"
#include "platform/fb/transaction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Pages the attachment has written so far (MON$IO_STATS): under forced
// writes a commit waits for each page its transaction changed.
int64_t pageWrites(fb::Database &db);
int64_t pageWrites(BareDatabase &db);

// The yardstick's own table, BENCH_ROW, made in a committed transaction
// of its own.
void createBareRowTable(fb::Database &db);

// The bare side of PerCommit: one new row of BENCH_ROW inserted and
// committed per call.
class BareRowCommit {
public:
    explicit BareRowCommit(BareDatabase &db);
    void operator()();

private:
    BareDatabase &db_;
    BareStatement insert_;
    int row_ = 0;
};

// A unit of work that commits several times by design (numbers drawn in a
// short transaction of their own, its one transaction, what follows it),
// measured against as many bare single-row commits in the same file as
// the unit made through the layer on its attachment (read-only
// transactions left out), the two taking turns.
class PerCommit {
public:
    // Runs `unit`, and `bareCommit` as many times as the unit committed,
    // which side goes first alternating, and returns the unit's seconds.
    // When the bare side goes first it runs as many commits as the unit
    // before made. Throws when the unit committed nothing.
    template <class Unit, class Bare>
    double measure(fb::Database &db, BareDatabase &bareDb, Unit &&unit, Bare &&bareCommit)
    {
        double seconds = 0;
        uint64_t made = 0;
        int64_t pages = 0;
        auto timedUnit = [&] {
            const uint64_t before = db.writeCommits();
            const int64_t pagesBefore = pageWrites(db);
            seconds = secondsOf(unit);
            made = db.writeCommits() - before;
            pages = pageWrites(db) - pagesBefore;
        };
        double bare = 0;
        uint64_t bareCommits = 0;
        int64_t barePages = 0;
        auto timedBare = [&](uint64_t commits) {
            bareCommits = commits;
            const int64_t pagesBefore = pageWrites(bareDb);
            bare = secondsOf([&] {
                for (uint64_t i = 0; i < commits; ++i) bareCommit();
            });
            barePages = pageWrites(bareDb) - pagesBefore;
        };
        if (units_.size() % 2 == 0 || lastMade_ == 0) {
            timedUnit();
            timedBare(made);
        } else {
            timedBare(lastMade_);
            timedUnit();
        }
        if (made == 0) throw std::runtime_error("the unit of work committed nothing");
        lastMade_ = made;
        commits_ += made;
        pages_ += pages;
        barePages_ += barePages;
        units_.push_back(seconds);
        // The bare side's time for as many commits as this unit made.
        bare_.push_back(bare / static_cast<double>(bareCommits) * static_cast<double>(made));
        unitPerPage_.push_back(seconds / static_cast<double>(std::max<int64_t>(pages, 1)));
        barePerPage_.push_back(bare / static_cast<double>(std::max<int64_t>(barePages, 1)));
        return seconds;
    }

    // Counters: commits (the mean per unit); unit_p50_ms and unit_p95_ms;
    // bare_p50_ms and bare_p95_ms, the same number of bare commits;
    // commit_p50_ms, one bare commit; and p50_ratio / p95_ratio, the unit's
    // time over the bare commits' at the same percentile: 1.5 means the
    // statements between the commits add half of what the commits cost.
    // pages and bare_pages: the pages the unit and one bare commit wrote;
    // page_p50_ratio: the unit's time per page written over the bare
    // side's, at the median. Labels the target.
    void report(benchmark::State &state) const;

private:
    std::vector<double> units_, bare_, unitPerPage_, barePerPage_;
    uint64_t commits_ = 0;
    uint64_t lastMade_ = 0;
    int64_t pages_ = 0, barePages_ = 0;
};

}  // namespace bench
