#include "platform/pdvtables/table.h"

#include "platform/fb/row.h"
#include "platform/paths/paths.h"
#include "platform/pdvtables/storage.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace pdv {

namespace {

QSqlDatabase connection(const QString &name) { return QSqlDatabase::database(name, false); }

QString newConnectionName()
{
    static int counter = 0;
    return QStringLiteral("pdvtable-%1").arg(++counter);
}

QString fieldList(const TableDef &definition)
{
    QStringList names;
    for (const Field &field : definition.fields) names << storage::quoted(field.name);
    return names.join(QStringLiteral(", "));
}

QString indexTerm(const QString &field, const Index &index)
{
    return storage::quoted(field) + (index.caseInsensitive ? QStringLiteral(" COLLATE NOCASE") : QString());
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

}  // namespace

// --- Record ----------------------------------------------------------------

Record::Record(std::shared_ptr<const QStringList> names, std::vector<fb::Value> values, int64_t id)
    : names_(std::move(names)), values_(std::move(values)), id_(id)
{
}

int Record::indexOf(QAnyStringView name) const
{
    const int i = fb::indexOfColumn(*names_, name);
    if (i < 0) throw TableError(QStringLiteral("Campo desconhecido: %1").arg(name.toString()));
    return i;
}

const fb::Value &Record::value(QAnyStringView name) const { return values_[size_t(indexOf(name))]; }

void Record::set(QAnyStringView name, fb::Value value) { values_[size_t(indexOf(name))] = std::move(value); }

// --- Cursor ----------------------------------------------------------------

Cursor::Cursor(const Table &table, std::unique_ptr<QSqlQuery> query) : table_(&table), query_(std::move(query)) {}
Cursor::Cursor(Cursor &&) noexcept = default;
Cursor::~Cursor() = default;

bool Cursor::next()
{
    if (!query_->next()) {
        record_.reset();
        return false;
    }
    record_ = table_->recordAt(*query_);
    return true;
}

const Record &Cursor::record() const
{
    if (!record_) table_->fail(QStringLiteral("nenhum registro corrente"));
    return *record_;
}

// --- Table -----------------------------------------------------------------

Table::Table(QString path, QString connection) : path_(std::move(path)), connection_(std::move(connection))
{
    name_ = QFileInfo(path_).completeBaseName();
}

Table::Table(Table &&other) noexcept
    : path_(std::move(other.path_)), connection_(std::exchange(other.connection_, {})), name_(std::move(other.name_)),
      definition_(std::move(other.definition_)), names_(std::move(other.names_))
{
}

Table &Table::operator=(Table &&other) noexcept
{
    if (this != &other) {
        Table gone(std::move(*this));
        path_ = std::move(other.path_);
        connection_ = std::exchange(other.connection_, {});
        name_ = std::move(other.name_);
        definition_ = std::move(other.definition_);
        names_ = std::move(other.names_);
    }
    return *this;
}

Table::~Table()
{
    if (connection_.isEmpty()) return;
    connection(connection_).close();
    QSqlDatabase::removeDatabase(connection_);
}

namespace {

// An open connection to the file, or TableError naming it.
QString connectTo(const QString &path)
{
    const QString name = newConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) return name;
    const QString reason = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw TableError(QStringLiteral("Tabela %1: %2").arg(path, reason));
}

}  // namespace

bool Table::exists(const QString &folder, const QString &fileName)
{
    return QFileInfo(paths::findCaseInsensitive(folder, fileName)).isFile();
}

Table Table::open(const QString &folder, const QString &fileName)
{
    const QString path = paths::findCaseInsensitive(folder, fileName);
    if (!QFileInfo(path).isFile()) throw TableError(QStringLiteral("Tabela %1: arquivo não encontrado").arg(path));
    Table table(path, connectTo(path));
    table.readDefinition();
    return table;
}

Table Table::create(const QString &folder, const QString &fileName, const TableDef &definition)
{
    const QString path = paths::findCaseInsensitive(folder, fileName);
    if (QFileInfo::exists(path)) throw TableError(QStringLiteral("Tabela %1: já existe").arg(path));
    try {
        Table table(path, connectTo(path));
        Batch batch(table);
        table.createSchema(definition);
        batch.commit();
        return table;
    } catch (const TableError &) {
        // A file without its table would only fail every later open.
        QFile::remove(path);
        throw;
    }
}

void Table::createSchema(const TableDef &definition)
{
    QStringList columns;
    for (const Field &field : definition.fields)
        columns << storage::quoted(field.name) + QLatin1Char(' ') + storage::declaredType(field);
    if (!definition.primaryKey.isEmpty()) {
        QStringList key;
        for (const QString &field : definition.primaryKey) key << storage::quoted(field);
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    }
    QSqlQuery table = query(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(storage::quoted(name_), columns.join(QStringLiteral(", "))));
    run(table);
    for (const Index &index : definition.indexes) {
        QStringList terms;
        for (const QString &field : index.fields) terms << indexTerm(field, index);
        QSqlQuery create = query(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                     .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                                          storage::quoted(storedIndexName(index.name)), storage::quoted(name_),
                                          terms.join(QStringLiteral(", "))));
        run(create);
    }
    setDefinition(definition);
}

// Index names are the table's own, but SQLite's are the file's, shared with
// the table's name: "cupom$Cupom" for the index "Cupom" of "cupom".
QString Table::storedIndexName(const QString &index) const { return name_ + QLatin1Char('$') + index; }

void Table::setDefinition(const TableDef &definition)
{
    definition_ = definition;
    QStringList names;
    for (const Field &field : definition_.fields) names << field.name;
    names_ = std::make_shared<const QStringList>(names);
}

void Table::readDefinition()
{
    QSqlQuery found = query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    found.addBindValue(name_);
    run(found);
    if (!found.next()) fail(QStringLiteral("o arquivo não contém a tabela %1").arg(name_));
    name_ = found.value(0).toString();

    TableDef definition;
    std::map<int, QString> keyFields;
    QSqlQuery columns = query(QStringLiteral("PRAGMA table_info(%1)").arg(storage::quoted(name_)));
    run(columns);
    while (columns.next()) {
        const QString name = columns.value(QStringLiteral("name")).toString();
        const auto field = storage::fieldOf(name, columns.value(QStringLiteral("type")).toString());
        if (!field) fail(QStringLiteral("tipo desconhecido do campo %1").arg(name));
        definition.fields.push_back(*field);
        if (const int position = columns.value(QStringLiteral("pk")).toInt(); position > 0) keyFields[position] = name;
    }
    for (const auto &[position, name] : keyFields) definition.primaryKey << name;

    QSqlQuery indexes = query(QStringLiteral("PRAGMA index_list(%1)").arg(storage::quoted(name_)));
    run(indexes);
    while (indexes.next()) {
        // The primary key's own index is the unnamed one above.
        if (indexes.value(QStringLiteral("origin")).toString() != QLatin1String("c")) continue;
        const QString stored = indexes.value(QStringLiteral("name")).toString();
        Index index{.name = stored.mid(stored.indexOf(QLatin1Char('$')) + 1),
                    .fields = {},
                    .unique = indexes.value(QStringLiteral("unique")).toInt() != 0,
                    .caseInsensitive = true};
        QSqlQuery terms = query(QStringLiteral("PRAGMA index_xinfo(%1)").arg(storage::quoted(stored)));
        run(terms);
        while (terms.next()) {
            if (terms.value(QStringLiteral("key")).toInt() == 0) continue;
            index.fields << terms.value(QStringLiteral("name")).toString();
            if (terms.value(QStringLiteral("coll")).toString().compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) != 0)
                index.caseInsensitive = false;
        }
        definition.indexes.push_back(index);
    }
    setDefinition(definition);
}

void Table::restructure(const TableDef &definition)
{
    std::vector<Record> records;
    for (Cursor cursor = walkIn(QStringLiteral("rowid"), {}, {}); cursor.next();) records.push_back(cursor.record());

    Batch batch(*this);
    QSqlQuery drop = query(QStringLiteral("DROP TABLE %1").arg(storage::quoted(name_)));
    run(drop);
    createSchema(definition);
    for (const Record &old : records) {
        std::vector<fb::Value> values;
        for (const Field &field : definition_.fields) {
            const int i = fb::indexOfColumn(old.fieldNames(), field.name);
            // What the new field cannot hold exactly is left empty.
            values.push_back(i < 0 || !storage::encode(old.value(field.name), field) ? fb::Value()
                                                                                     : old.value(field.name));
        }
        insert(std::move(values));
    }
    batch.commit();
}

int64_t Table::recordCount() const
{
    QSqlQuery count = query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(storage::quoted(name_)));
    run(count);
    count.next();
    return count.value(0).toLongLong();
}

Index Table::indexNamed(const QString &name) const
{
    const auto index = definition_.index(name);
    if (!index) fail(QStringLiteral("índice desconhecido: %1").arg(name));
    return *index;
}

QString Table::orderBy(const Index &index) const
{
    QStringList terms;
    for (const QString &field : index.fields) terms << indexTerm(field, index);
    terms << QStringLiteral("rowid");
    return terms.join(QStringLiteral(", "));
}

std::vector<QVariant> Table::encodedKey(const Index &index, const std::vector<fb::Value> &key) const
{
    if (qsizetype(key.size()) > index.fields.size())
        fail(QStringLiteral("chave com mais valores que o índice %1").arg(index.name));
    std::vector<QVariant> encoded;
    for (size_t i = 0; i < key.size(); ++i) encoded.push_back(encodedValue(key[i], index.fields[qsizetype(i)]));
    return encoded;
}

QVariant Table::encodedValue(const fb::Value &value, const QString &fieldName) const
{
    const Field *field = definition_.field(fieldName);
    if (!field) fail(QStringLiteral("campo desconhecido: %1").arg(fieldName));
    const auto encoded = storage::encode(value, *field);
    if (!encoded) fail(QStringLiteral("um valor %1 não cabe no campo %2").arg(QLatin1String(value.kindName()), field->name));
    return *encoded;
}

std::optional<Record> Table::findKey(const QString &index, const std::vector<fb::Value> &key) const
{
    const Index chosen = indexNamed(index);
    const std::vector<QVariant> encoded = encodedKey(chosen, key);
    QStringList conditions;
    for (size_t i = 0; i < key.size(); ++i) conditions << indexTerm(chosen.fields[qsizetype(i)], chosen) + QStringLiteral(" = ?");
    QSqlQuery find = query(QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                               .arg(fieldList(definition_), storage::quoted(name_),
                                    conditions.isEmpty() ? QString()
                                                         : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")),
                                    orderBy(chosen)));
    for (const QVariant &value : encoded) find.addBindValue(value);
    run(find);
    if (!find.next()) return std::nullopt;
    return recordAt(find);
}

Cursor Table::walk(const QString &index, const std::vector<fb::Value> &from) const
{
    const Index chosen = indexNamed(index);
    const std::vector<QVariant> encoded = encodedKey(chosen, from);
    QStringList terms;
    for (size_t i = 0; i < from.size(); ++i) terms << indexTerm(chosen.fields[qsizetype(i)], chosen);
    const QString where = terms.isEmpty() ? QString()
                                          : QStringLiteral(" WHERE (%1) >= (%2)")
                                                .arg(terms.join(QStringLiteral(", ")), placeholders(terms.size()));
    return walkIn(orderBy(chosen), where, encoded);
}

Cursor Table::walkIn(const QString &order, const QString &where, const std::vector<QVariant> &params) const
{
    auto walk = std::make_unique<QSqlQuery>(connection(connection_));
    walk->setForwardOnly(true);
    if (!walk->prepare(QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY %4")
                           .arg(fieldList(definition_), storage::quoted(name_), where, order)))
        fail(walk->lastError().text());
    for (const QVariant &value : params) walk->addBindValue(value);
    run(*walk);
    return Cursor(*this, std::move(walk));
}

Record Table::append(const FieldValues &values)
{
    std::vector<fb::Value> row(definition_.fields.size());
    for (const auto &[name, value] : values) {
        const int i = fb::indexOfColumn(*names_, name);
        if (i < 0) fail(QStringLiteral("campo desconhecido: %1").arg(name));
        row[size_t(i)] = value;
    }
    return insert(std::move(row));
}

Record Table::insert(std::vector<fb::Value> row)
{
    std::vector<QVariant> encoded;
    for (size_t i = 0; i < row.size(); ++i) {
        const Field &field = definition_.fields[i];
        if (field.type == FieldType::AutoInc && row[i].isNull()) {
            QSqlQuery highest = query(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                          .arg(storage::quoted(field.name), storage::quoted(name_)));
            run(highest);
            highest.next();
            row[i] = int64_t(highest.value(0).toLongLong());
        }
        encoded.push_back(encodedValue(row[i], field.name));
        row[i] = storage::decode(encoded.back(), field);
    }
    QSqlQuery add = query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(storage::quoted(name_), fieldList(definition_), placeholders(qsizetype(row.size()))));
    for (const QVariant &value : encoded) add.addBindValue(value);
    run(add);
    return Record(names_, std::move(row), add.lastInsertId().toLongLong());
}

void Table::edit(const Record &record)
{
    if (record.id() <= 0) fail(QStringLiteral("registro ainda não gravado"));
    QStringList assignments;
    std::vector<QVariant> encoded;
    for (const Field &field : definition_.fields) {
        assignments << storage::quoted(field.name) + QStringLiteral(" = ?");
        encoded.push_back(encodedValue(record.value(field.name), field.name));
    }
    QSqlQuery change = query(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(storage::quoted(name_), assignments.join(QStringLiteral(", "))));
    for (const QVariant &value : encoded) change.addBindValue(value);
    change.addBindValue(qlonglong(record.id()));
    run(change);
}

void Table::empty()
{
    QSqlQuery clear = query(QStringLiteral("DELETE FROM %1").arg(storage::quoted(name_)));
    run(clear);
}

Record Table::recordAt(const QSqlQuery &row) const
{
    std::vector<fb::Value> values;
    for (size_t i = 0; i < definition_.fields.size(); ++i)
        values.push_back(storage::decode(row.value(int(i) + 1), definition_.fields[i]));
    return Record(names_, std::move(values), row.value(0).toLongLong());
}

QSqlQuery Table::query(const QString &sql) const
{
    QSqlQuery prepared(connection(connection_));
    if (!prepared.prepare(sql)) fail(prepared.lastError().text());
    return prepared;
}

void Table::run(QSqlQuery &query) const
{
    if (!query.exec()) fail(query.lastError().text());
}

void Table::fail(const QString &what) const { throw TableError(QStringLiteral("Tabela %1: %2").arg(path_, what)); }

// --- Batch -----------------------------------------------------------------

Table::Batch::Batch(Table &table) : table_(&table)
{
    if (!connection(table.connection_).transaction()) table.fail(connection(table.connection_).lastError().text());
}

Table::Batch::~Batch()
{
    if (open_) connection(table_->connection_).rollback();
}

void Table::Batch::commit()
{
    QSqlDatabase db = connection(table_->connection_);
    if (!db.commit()) table_->fail(db.lastError().text());
    open_ = false;
}

}  // namespace pdv
