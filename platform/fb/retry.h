#pragma once
// Rows that several stations update at once (counters, stock) are written in
// short transactions that are tried again when Firebird reports an update
// conflict, instead of failing the user's work.

#include "platform/fb/error.h"
#include "platform/fb/transaction.h"

#include <type_traits>

namespace fb {

class Database;

namespace detail {
// Sleeps a short random while that grows with `attempt`, so that competing
// writers drift apart.
void backOff(int attempt);
}  // namespace detail

// Runs `work(tx)` in a fresh transaction of kind `options` and commits it.
// On an update conflict the transaction is rolled back and the whole unit
// tried again, up to `attempts` times in all; the last conflict, and any
// other error at once, propagates. Returns what `work` returns.
template <class Work>
auto retryOnConflict(Database &db, const TxOptions &options, Work &&work, int attempts = 10)
    -> std::invoke_result_t<Work &, Transaction &>
{
    using Result = std::invoke_result_t<Work &, Transaction &>;
    for (int attempt = 1;; ++attempt) {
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
            if (!e.isUpdateConflict() || attempt >= attempts) throw;
        }
        detail::backOff(attempt);
    }
}

}  // namespace fb
