#pragma once
// The kinds of transaction the DAV program's database work runs in, and the
// one routine that opens a short transaction of a kind, runs a unit of work
// in it and commits it. What each kind means for Firebird is decided in
// txOptions alone.

#include "platform/fb/transaction.h"

#include <type_traits>

namespace fb {
class Database;
}

namespace dav {

// The look-ups run read only: the server refuses a write in them, and their
// commit writes no pages, so it never waits for the disk.
enum class TxKind {
    Read,            // short reads of the screens and rules: read only, read committed, record versions
    CounterRead,     // counter reads: snapshot, no lock wait
    CounterUpdate,   // counter increments and value stores: read committed, record versions
    CounterCreate,   // creation of a missing counter row: snapshot, no lock wait
    IdentifierRead,  // highest key plus one, single-field look-ups: read only, snapshot, no lock wait
    ErrorRow,        // the data module's ERROS rows: snapshot, no lock wait
    Generator,       // generator settings: the server's default kind (snapshot, wait)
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
    fb::Transaction tx(db, txOptions(kind));
    if constexpr (std::is_void_v<std::invoke_result_t<Work &, fb::Transaction &>>) {
        work(tx);
        tx.commit();
    } else {
        auto result = work(tx);
        tx.commit();
        return result;
    }
}

}  // namespace dav
