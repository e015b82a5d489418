#pragma once
// The prepared statements of one attachment, kept by SQL text so that the
// one-call forms prepare each text once and then only execute it, in any
// transaction. Bounded: the least recently used statement goes first.

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>

namespace fb {

class Statement;
class Transaction;

class StatementCache {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    explicit StatementCache(std::size_t capacity = kDefaultCapacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}
    ~StatementCache();
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    // The statement for `sql` on the attachment of `tx`: the kept one, or
    // one prepared now in `tx` and kept. DDL is prepared every time and
    // never kept: it changes what the kept statements were prepared against.
    std::shared_ptr<Statement> get(Transaction &tx, const QString &sql);
    // Frees every kept statement, while their attachment still exists.
    void clear();

    std::size_t size() const { return order_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    struct Entry {
        QString sql;
        std::shared_ptr<Statement> statement;
    };

    std::size_t capacity_;
    std::list<Entry> order_;  // most recently used first
    QHash<QString, std::list<Entry>::iterator> bySql_;
};

}  // namespace fb
