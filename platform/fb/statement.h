#pragma once
// A prepared SQL statement with positional "?" parameters. Prepared once on
// a Database, it can be executed in any transaction of that attachment, as
// often as needed; a SELECT is read row by row with fetch().

#include "platform/fb/row.h"
#include "platform/fb/value.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
class ITransaction;
}  // namespace Firebird

namespace fb {

class Database;
class Transaction;

namespace detail {
// A parameter or column: its type as sent or received, and where it sits in
// the message buffer.
struct Slot {
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    QString charset;
};
}  // namespace detail

class Statement {
public:
    // Prepares in a short read-only transaction of its own.
    Statement(Database &db, const QString &sql);
    // Prepares in `tx`; the statement is not tied to it afterwards.
    Statement(Transaction &tx, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&) = delete;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds one value per "?" (converted exactly to the parameter's type)
    // and runs the statement in `tx`. A query is then read with fetch();
    // a statement with RETURNING or an EXECUTE PROCEDURE has one row.
    void execute(Transaction &tx, std::initializer_list<Value> params = {});
    void execute(Transaction &tx, std::span<const Value> params);
    // Moves to the next row; false (and the cursor closed) after the last.
    bool fetch();
    // Closes an open cursor before the rows run out.
    void close();

    bool isDdl() const;
    // The plan the server chose for the statement, as isql shows it
    // ("PLAN SORT (M INDEX (IX_MOV_DATAMOV))"; a PSQL block gives one line
    // per statement inside it). Empty for a statement that reads no table.
    QString plan() const;
    int parameterCount() const { return static_cast<int>(params_.size()); }
    // Rows inserted, updated or deleted by the last execute().
    uint64_t affectedRows() const;

    int columnCount() const { return static_cast<int>(columns_.size()); }
    const QStringList &columnNames() const { return *names_; }
    int columnIndex(QAnyStringView name) const { return indexOfColumn(*names_, name); }

    // The current row's values; throw fb::Error (Usage) without a current
    // row, for an index out of range or an unknown name.
    Value value(int column) const;
    Value value(QAnyStringView name) const;
    Value operator[](QAnyStringView name) const { return value(name); }
    Row row() const;

private:

    void prepare(Transaction &tx, const QString &sql);
    void layoutInput();
    void bind(size_t param, const Value &value, Firebird::ITransaction *tx);
    void releaseCursor();
    void releaseAll();

    Database *db_;
    Firebird::IStatement *stmt_ = nullptr;
    unsigned type_ = 0;
    bool hasCursor_ = false;

    Firebird::IMessageMetadata *described_ = nullptr;  // parameters as the server describes them
    Firebird::IMessageMetadata *inMeta_ = nullptr;     // ... as we send them
    std::vector<detail::Slot> params_;
    std::vector<unsigned char> inBuffer_;

    Firebird::IMessageMetadata *outMeta_ = nullptr;
    std::vector<detail::Slot> columns_;
    std::shared_ptr<const QStringList> names_;
    std::vector<unsigned char> outBuffer_;

    Firebird::IResultSet *cursor_ = nullptr;
    Firebird::ITransaction *rowTx_ = nullptr;  // where the current row's blobs are read
    bool pendingRow_ = false;
    bool hasRow_ = false;
};

}  // namespace fb
