#pragma once
// The bare Firebird OO API, as a program would use it with no layer: one
// attachment, statements prepared once, parameters written straight into
// the message buffer in the form the server described. The benchmarks'
// yardstick for the layer.

#include <firebird/Interface.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

class BareDatabase {
public:
    // `database` as the layer takes it: a path (embedded) or "host/port:path".
    BareDatabase(const QString &database, const QString &user, const QString &password);
    ~BareDatabase();
    BareDatabase(const BareDatabase &) = delete;
    BareDatabase &operator=(const BareDatabase &) = delete;

    // A read-committed read-write transaction, as the programs' writers use.
    Firebird::ITransaction *beginWrite();
    // A read-committed read-only transaction, as their look-ups use.
    Firebird::ITransaction *beginRead();
    void commit(Firebird::ITransaction *tx);

    Firebird::IAttachment *attachment() const { return att_; }
    Firebird::CheckStatusWrapper &status() { return st_; }
    // Throws std::runtime_error with the status's message after a failed call.
    void check();

private:
    Firebird::ITransaction *begin(const unsigned char *tpb, unsigned length);

    Firebird::CheckStatusWrapper st_;
    Firebird::IProvider *provider_ = nullptr;
    Firebird::IAttachment *att_ = nullptr;
};

class BareStatement {
public:
    BareStatement(BareDatabase &db, const char *sql);
    ~BareStatement();
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    // Integers and exact numerics, already in units of the parameter's scale.
    void setInt(unsigned param, int64_t scaled);
    void setText(unsigned param, std::string_view text);
    void setTimestamp(unsigned param, ISC_TIMESTAMP value);

    // Runs a statement without result rows.
    void execute(Firebird::ITransaction *tx);
    // Runs a query and reads its first row; false when there is none.
    bool fetchOne(Firebird::ITransaction *tx);
    // Runs a query and reads every row, calling `each` on each (its columns
    // through column()); the number of rows.
    size_t fetchAll(Firebird::ITransaction *tx, const std::function<void()> &each);
    // The same for at most `limit` rows, the cursor closed after them.
    size_t fetchFirst(Firebird::ITransaction *tx, size_t limit, const std::function<void()> &each);
    // An integer or exact-numeric column of that row, in its own scale's units.
    int64_t column(unsigned column) const;

private:
    struct Field {
        unsigned type;
        unsigned length;
        unsigned offset;
        unsigned nullOffset;
    };
    static std::vector<Field> fields(Firebird::IMessageMetadata *meta, Firebird::CheckStatusWrapper &st);
    unsigned char *param(unsigned i);

    BareDatabase &db_;
    Firebird::IStatement *stmt_ = nullptr;
    Firebird::IMessageMetadata *in_ = nullptr;
    Firebird::IMessageMetadata *out_ = nullptr;
    std::vector<Field> inFields_, outFields_;
    std::vector<unsigned char> inBuffer_, outBuffer_;
};

// ISC_TIMESTAMP of a date and time of day.
ISC_TIMESTAMP iscTimestamp(int year, int month, int day, int msecsOfDay);

}  // namespace bench
