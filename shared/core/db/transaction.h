#pragma once
// One short unit of database work: a fresh transaction of the given kind,
// the work, a commit. A failure rolls the transaction back and propagates.

#include "platform/fb/transaction.h"

#include <type_traits>
#include <utility>

namespace fb {
class Database;
}

namespace shared {

template <class Work>
auto inTransaction(fb::Database &db, const fb::TxOptions &options, Work &&work)
    -> std::invoke_result_t<Work &, fb::Transaction &>
{
    fb::Transaction tx(db, options);
    if constexpr (std::is_void_v<std::invoke_result_t<Work &, fb::Transaction &>>) {
        work(tx);
        tx.commit();
    } else {
        auto result = work(tx);
        tx.commit();
        return result;
    }
}

}  // namespace shared
