#include "platform/fb/transaction.h"

#include "platform/fb/client.h"
#include "platform/fb/database.h"
#include "platform/fb/error.h"

#include <utility>

namespace fb {

using namespace Firebird;

TxOptions::Tpb TxOptions::tpb() const
{
    Tpb t;
    auto put = [&t](unsigned char b) { t.bytes[t.size++] = b; };
    put(isc_tpb_version3);
    put(readOnly ? isc_tpb_read : isc_tpb_write);
    switch (isolation) {
    case Isolation::Snapshot:
        put(isc_tpb_concurrency);
        break;
    case Isolation::Consistency:
        put(isc_tpb_consistency);
        break;
    case Isolation::ReadCommitted:
        put(isc_tpb_read_committed);
        put(recordVersions ? isc_tpb_rec_version : isc_tpb_no_rec_version);
        break;
    }
    put(wait ? isc_tpb_wait : isc_tpb_nowait);
    if (wait && lockTimeoutSeconds > 0) {
        put(isc_tpb_lock_timeout);
        put(4);
        for (int shift = 0; shift < 32; shift += 8) put(static_cast<unsigned char>(lockTimeoutSeconds >> shift));
    }
    return t;
}

Transaction::Transaction(Database &db, const TxOptions &options) : db_(&db), options_(options)
{
    start();
}

Transaction::~Transaction()
{
    if (!handle_) return;
    auto *st = detail::status();
    handle_->rollback(st);
    if (st->getState() & IStatus::STATE_ERRORS) handle_->release();
    ended();
}

Transaction::Transaction(Transaction &&other) noexcept
    : db_(other.db_),
      options_(other.options_),
      handle_(std::exchange(other.handle_, nullptr)),
      ranDdl_(std::exchange(other.ranDdl_, false))
{
}

void Transaction::noteDdl()
{
    db_->statements().clear();
    ranDdl_ = true;
}

// Statements prepared after the DDL, before its commit, saw the old tables.
void Transaction::ended()
{
    if (std::exchange(ranDdl_, false)) db_->statements().clear();
}

void Transaction::start()
{
    if (handle_) throwUsage(QStringLiteral("transaction is already active"));
    const TxOptions::Tpb tpb = options_.tpb();
    auto *st = detail::status();
    ITransaction *t = db_->handle()->startTransaction(st, static_cast<unsigned>(tpb.size), tpb.bytes.data());
    detail::check(st, db_->charset());
    handle_ = t;
}

void Transaction::commit()
{
    auto *st = detail::status();
    handle()->commit(st);
    detail::check(st, db_->charset());
    if (!options_.readOnly) ++db_->writeCommits_;
    handle_ = nullptr;
    ended();
}

void Transaction::rollback()
{
    auto *st = detail::status();
    handle()->rollback(st);
    detail::check(st, db_->charset());
    handle_ = nullptr;
    ended();
}

void Transaction::commitRetaining()
{
    auto *st = detail::status();
    handle()->commitRetaining(st);
    detail::check(st, db_->charset());
    if (!options_.readOnly) ++db_->writeCommits_;
    ended();
}

ITransaction *Transaction::handle() const
{
    if (!handle_) throwUsage(QStringLiteral("transaction is not active"));
    return handle_;
}

}  // namespace fb
