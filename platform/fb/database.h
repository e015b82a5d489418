#pragma once
// An attachment to a Firebird database. A local path opens the embedded
// engine; "host:path" or "host/port:path" goes to a server.

#include "platform/fb/statementcache.h"

#include <QString>

#include <cstdint>

namespace Firebird {
class IAttachment;
}

namespace fb {

struct ConnectParams {
    QString database;
    QString user;
    QString password;
    // Character set of the connection: text goes to and from the server in it.
    QString charset = QStringLiteral("WIN1252");
};

struct CreateOptions {
    int pageSize = 8192;
    // Off only for throwaway databases (tests, benchmarks): each commit then
    // skips the flush to disk.
    bool forcedWrites = true;
};

// Transactions and statements keep a pointer to their Database: it must
// outlive them and stay where it is while they exist. A moved Database
// starts with no kept statements. One thread at a time.
class Database {
public:
    Database() = default;
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    static Database attach(const ConnectParams &params);
    // Creates the database with `params.charset` as its default character set.
    static Database create(const ConnectParams &params, const CreateOptions &options = {});

    // Every Transaction on this attachment must have ended. Frees the kept
    // statements first.
    void detach();
    // Deletes the database file; no other attachment may be open on it.
    void drop();
    bool isAttached() const { return attachment_ != nullptr; }
    const QString &name() const { return params_.database; }
    const QString &charset() const { return params_.charset; }

    // The statements the one-call forms keep on this attachment. Executing
    // DDL empties it, and so does the end of a transaction that ran DDL.
    StatementCache &statements() { return statements_; }

    // Commits on this attachment, so far, of transactions that may write
    // (not read-only): each may wait for the disk under forced writes, and
    // through a server each is a round trip. Tests and benchmarks count the
    // commits of a unit of work with it.
    uint64_t writeCommits() const { return writeCommits_; }

    // For the layer's own classes; throws (ConnectionLost) when not attached.
    Firebird::IAttachment *handle() const;

private:
    friend class Transaction;
    Database(Firebird::IAttachment *attachment, ConnectParams params);

    Firebird::IAttachment *attachment_ = nullptr;
    ConnectParams params_;
    StatementCache statements_;
    uint64_t writeCommits_ = 0;
};

}  // namespace fb
