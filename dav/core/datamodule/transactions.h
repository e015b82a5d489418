#pragma once
// The kinds of transaction the DAV program's database work runs in, and the
// one routine that opens a short transaction of a kind, runs a unit of work
// in it and commits it. What each kind means for Firebird is decided in
// txOptions alone.

#include "platform/fb/transaction.h"
#include "shared/core/db/transaction.h"

#include <type_traits>
#include <utility>

namespace fb {
class Database;
}

namespace dav {

// The look-ups run read only: the server refuses a write in them, and their
// commit writes no pages, so it never waits for the disk.
enum class TxKind {
    Read,            // short reads of the screens and rules: read only, read committed
    CounterRead,     // counter reads: read only, snapshot, no lock wait
    CounterUpdate,   // counter increments and value stores: read committed, record versions
    IdentifierRead,  // highest key plus one, single-field look-ups: read only, snapshot, no lock wait
    Probe,           // whether a kept attachment still answers: read only, read committed
    General,         // every other write: read committed, record versions
};
fb::TxOptions txOptions(TxKind kind);

// Runs `work(tx)` in a fresh transaction of `kind` on `db` and commits it;
// answers what `work` answers. A failure rolls the transaction back and
// propagates.
template <class Work>
auto inTransaction(fb::Database &db, TxKind kind, Work &&work) -> std::invoke_result_t<Work &, fb::Transaction &>
{
    return shared::inTransaction(db, txOptions(kind), std::forward<Work>(work));
}

}  // namespace dav
