#pragma once
// Rows that several stations update at once (counters, stock, receivables)
// are written in transactions that are tried again whole when Firebird
// reports an update conflict, instead of failing the user's work. The
// pauses between tries grow and are drawn at random, so that competing
// writers drift apart, and a try may wait a bounded time for a row another
// transaction holds.

#include "platform/fb/error.h"
#include "platform/fb/transaction.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <type_traits>
#include <utility>

namespace fb {

class Database;

struct RetryPolicy {
    int attempts = 10;  // tries in all
    // The pause after the n-th try is a random share, from half to all, of
    // firstPause * 2^(n-1), never more than longestPause; the pauses of one
    // unit add up to at most totalPause, after which it is not tried again.
    std::chrono::milliseconds firstPause{2};
    std::chrono::milliseconds longestPause{64};
    std::chrono::milliseconds totalPause = std::chrono::milliseconds::max();
    // With a waiting transaction, how long a try waits for a row another
    // transaction holds before it fails as a conflict (0: as the options say).
    int lockTimeoutSeconds = 0;

    // A user's whole unit of work that other stations' units run into (a
    // sale, an imported order): each try waits up to three seconds for a
    // row another transaction holds, which in Firebird 3 still ends in a
    // conflict when that transaction commits; so the unit is tried again
    // soon (pauses from 5 ms growing to 100 ms), for about two seconds of
    // pauses in all.
    static RetryPolicy wholeUnit();

    // The pause after try `attempt` (1 for the first), before the budget.
    std::chrono::milliseconds pauseAfter(int attempt) const;
};

namespace detail {
// Sleeps the default policy's pause after try `attempt`.
void backOff(int attempt);
}  // namespace detail

// Runs `work(tx)` in a fresh transaction of kind `options` (with the
// policy's lock time-out, when it sets one) and commits it. On an update
// conflict the transaction is rolled back and the whole unit tried again
// after a pause, as `policy` allows, unless the try waited out its lock
// time-out; the last conflict, and any other error at once, propagates.
// Returns what `work` returns.
template <class Work>
auto retryOnConflict(Database &db, TxOptions options, Work &&work, const RetryPolicy &policy)
    -> std::invoke_result_t<Work &, Transaction &>
{
    using Result = std::invoke_result_t<Work &, Transaction &>;
    if (policy.lockTimeoutSeconds > 0) options.lockTimeoutSeconds = policy.lockTimeoutSeconds;
    std::chrono::milliseconds paused{0};
    for (int attempt = 1;; ++attempt) {
        const auto started = std::chrono::steady_clock::now();
        try {
            Transaction tx(db, options);
            if constexpr (std::is_void_v<Result>) {
                work(tx);
                tx.commit();
                return;
            } else {
                Result result = work(tx);
                tx.commit();
                return result;
            }
        } catch (const Error &e) {
            if (!e.isUpdateConflict() || attempt >= policy.attempts || paused >= policy.totalPause) throw;
            // Firebird reports a lock wait that timed out as a plain conflict:
            // a try that lasted most of the wait met a row held by a long
            // transaction, and another would wait as long again. (The engine
            // counts the wait in whole seconds of its clock, so a first wait
            // may end early; the try after it then ends the unit.)
            if (options.wait && options.lockTimeoutSeconds > 0 &&
                std::chrono::steady_clock::now() - started >=
                    std::chrono::milliseconds(options.lockTimeoutSeconds * 750))
                throw;
        }
        const std::chrono::milliseconds pause = std::min(policy.pauseAfter(attempt), policy.totalPause - paused);
        paused += pause;
        std::this_thread::sleep_for(pause);
    }
}

// The same with the default pauses: `attempts` tries in all, short pauses.
template <class Work>
auto retryOnConflict(Database &db, const TxOptions &options, Work &&work, int attempts = 10)
{
    return retryOnConflict(db, options, std::forward<Work>(work), RetryPolicy{.attempts = attempts});
}

}  // namespace fb
