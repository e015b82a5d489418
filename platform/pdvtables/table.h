#pragma once
// The stand-in for the PDV terminals' local tables and Escriba's scratch
// table: one file per table in a folder ("cupom.DAT", "tipo75.dat"), looked
// up there without regard to case, holding one table named after the file
// ("cupom"). The files are SQLite databases; a file in any other format (a
// terminal's own DBISAM file among them) fails to open like any unreadable
// table. Values go in and out as fb::Value, so that a record copies into a
// Firebird row field by field. GUI thread only; a Table must outlive its
// cursors and batches.

#include "platform/fb/value.h"
#include "platform/pdvtables/tabledef.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QSqlQuery;
class QVariant;

namespace pdv {

// Every failure of a table: its message names the file.
class TableError : public std::runtime_error {
public:
    explicit TableError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// One record: the table's fields in order, each with its value (null when
// empty), and the identity of its row in the table (0 before it is stored).
class Record {
public:
    Record(std::shared_ptr<const QStringList> names, std::vector<fb::Value> values, int64_t id);

    int64_t id() const { return id_; }
    const QStringList &fieldNames() const { return *names_; }
    // By field name, any case; TableError for a name the table lacks.
    const fb::Value &value(QAnyStringView name) const;
    const fb::Value &operator[](QAnyStringView name) const { return value(name); }
    void set(QAnyStringView name, fb::Value value);

private:
    int indexOf(QAnyStringView name) const;

    std::shared_ptr<const QStringList> names_;
    std::vector<fb::Value> values_;
    int64_t id_;
};

// Field values by name, for an append.
using FieldValues = std::vector<std::pair<QString, fb::Value>>;

class Table;

// Records in the order of one index, read as they are asked for.
class Cursor {
public:
    Cursor(Cursor &&) noexcept;
    ~Cursor();
    // Moves to the next record (the first, on the first call); false after the last.
    bool next();
    const Record &record() const;

private:
    friend class Table;
    Cursor(const Table &table, std::unique_ptr<QSqlQuery> query);

    const Table *table_;
    std::unique_ptr<QSqlQuery> query_;
    std::optional<Record> record_;
};

class Table {
public:
    // Opens the table file `fileName` in `folder`. TableError naming the
    // file when it is missing, is no table file or holds no table of its name.
    static Table open(const QString &folder, const QString &fileName);
    // Creates the file (the folder must exist) with that definition;
    // TableError when it exists already or cannot be written.
    static Table create(const QString &folder, const QString &fileName, const TableDef &definition);
    // A file of that name exists in the folder (any case).
    static bool exists(const QString &folder, const QString &fileName);

    Table(Table &&) noexcept;
    Table &operator=(Table &&) noexcept;
    ~Table();

    const QString &path() const { return path_; }
    const TableDef &definition() const { return definition_; }

    // Gives the table that definition, keeping its records: fields of the
    // same name carry their values over (converted, texts cut to the new
    // size; a value that does not convert is left empty).
    void restructure(const TableDef &definition);

    int64_t recordCount() const;
    // The first record, in the order of `index`, whose leading index fields
    // equal `key` (as many values as fields given); nullopt when none does.
    std::optional<Record> findKey(const QString &index, const std::vector<fb::Value> &key) const;
    // The records in the order of `index` ("" the primary index), from the
    // first whose leading index fields are at or after `from`.
    Cursor walk(const QString &index = {}, const std::vector<fb::Value> &from = {}) const;

    // Stores a record with these fields (others empty), an empty AutoInc
    // field numbered after the highest; the record as stored.
    Record append(const FieldValues &values);
    // Writes every field of the record back to its row.
    void edit(const Record &record);
    // Deletes every record.
    void empty();

    // Appends and edits inside one batch are written together when it is
    // committed, instead of one by one; one uncommitted is undone.
    class Batch {
    public:
        explicit Batch(Table &table);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        void commit();

    private:
        Table *table_;
        bool open_ = true;
    };

private:
    friend class Cursor;
    Table(QString path, QString connection);

    void createSchema(const TableDef &definition);
    void setDefinition(const TableDef &definition);
    QString storedIndexName(const QString &index) const;
    void readDefinition();
    Index indexNamed(const QString &name) const;
    QString orderBy(const Index &index) const;
    std::vector<QVariant> encodedKey(const Index &index, const std::vector<fb::Value> &key) const;
    QVariant encodedValue(const fb::Value &value, const QString &fieldName) const;
    Cursor walkIn(const QString &order, const QString &where, const std::vector<QVariant> &params) const;
    Record insert(std::vector<fb::Value> row);
    Record recordAt(const QSqlQuery &row) const;
    QSqlQuery query(const QString &sql) const;
    void run(QSqlQuery &query) const;
    [[noreturn]] void fail(const QString &what) const;

    QString path_;
    QString connection_;
    QString name_;
    TableDef definition_;
    std::shared_ptr<const QStringList> names_;
};

}  // namespace pdv
