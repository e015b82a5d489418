#pragma once
// A transaction on one attachment, of an explicit kind. Several may be open
// at once on the same Database. Still active at destruction, it rolls back.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Firebird {
class ITransaction;
}

namespace fb {

class Database;

enum class Isolation {
    Snapshot,       // sees the database as it was when the transaction started
    ReadCommitted,  // sees what other transactions have committed
    Consistency,    // snapshot that also locks the tables it reads
};

struct TxOptions {
    Isolation isolation = Isolation::Snapshot;
    // Read-committed only: read the last committed version of a row that
    // another transaction is changing, instead of waiting for or failing on it.
    bool recordVersions = true;
    bool wait = true;
    int lockTimeoutSeconds = 0;  // with wait: 0 waits without limit
    bool readOnly = false;

    static TxOptions snapshot() { return {}; }
    static TxOptions snapshotNoWait() { return {.wait = false}; }
    static TxOptions readCommitted() { return {.isolation = Isolation::ReadCommitted}; }
    static TxOptions readCommittedNoWait() { return {.isolation = Isolation::ReadCommitted, .wait = false}; }
    // For look-ups: the server refuses writes in it, and its commit writes
    // no pages, so it never waits for the disk under forced writes.
    static TxOptions readOnlyCommitted() { return {.isolation = Isolation::ReadCommitted, .readOnly = true}; }

    // The transaction parameter block these options stand for.
    struct Tpb {
        std::array<unsigned char, 16> bytes{};
        std::size_t size = 0;
    };
    Tpb tpb() const;
};

class Transaction {
public:
    // Starts a transaction of kind `options` on `db`, which must outlive it.
    explicit Transaction(Database &db, const TxOptions &options = {});
    ~Transaction();
    Transaction(Transaction &&other) noexcept;
    Transaction &operator=(Transaction &&) = delete;
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Starts again, with the same options, after a commit or rollback.
    void start();
    void commit();
    void rollback();
    // Commits and goes on in the same transaction context.
    void commitRetaining();
    bool isActive() const { return handle_ != nullptr; }

    Database &database() const { return *db_; }
    // Statement::execute is about to run DDL: the attachment's kept
    // statements are freed now and again when this transaction ends.
    void noteDdl();
    // For the layer's own classes; throws when not active.
    Firebird::ITransaction *handle() const;

private:
    void ended();

    Database *db_;
    TxOptions options_;
    Firebird::ITransaction *handle_ = nullptr;
    bool ranDdl_ = false;
};

}  // namespace fb
