#include "shared/core/multiempdb.h"

#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace shared {

namespace {

QSqlDatabase database(const QString &connection) { return QSqlDatabase::database(connection, false); }

MultiEmpError failure(const QSqlError &error) { return MultiEmpError(error.text()); }

// A null QString would be written as NULL; a field left blank is an empty text.
QVariant textValue(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }

QSqlQuery prepared(const QString &connection, const QString &sql)
{
    QSqlQuery query(database(connection));
    if (!query.prepare(sql)) throw failure(query.lastError());
    return query;
}

void execute(QSqlQuery &query)
{
    if (!query.exec()) throw failure(query.lastError());
}

void bindEditedColumns(QSqlQuery &query, const Empresa &e)
{
    query.bindValue(QStringLiteral(":razao"), textValue(e.razao));
    query.bindValue(QStringLiteral(":fantasia"), textValue(e.fantasia));
    query.bindValue(QStringLiteral(":golm_ip"), textValue(e.golm_ip));
    query.bindValue(QStringLiteral(":golm_db"), textValue(e.golm_db));
    query.bindValue(QStringLiteral(":frente_ip"), textValue(e.frente_ip));
    query.bindValue(QStringLiteral(":frente_db"), textValue(e.frente_db));
}

}  // namespace

// A folder of that name is not the list.
bool existeMultiEmp() { return QFileInfo(paths::multiempDb()).isFile(); }

MultiEmpDb::MultiEmpDb(const QString &path)
{
    static std::atomic<int> counter{0};
    if (!QFileInfo(path).isFile()) {
        throw MultiEmpError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    }
    connection_ = QStringLiteral("multiemp-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        throw failure(error);
    }
}

MultiEmpDb::~MultiEmpDb()
{
    database(connection_).close();
    QSqlDatabase::removeDatabase(connection_);
}

std::vector<Empresa> MultiEmpDb::empresas() const
{
    QSqlQuery query = prepared(connection_, QStringLiteral(
        "SELECT id, cnpj, razao, fantasia, golm_ip, golm_db, frente_ip, frente_db FROM EMPRESAS ORDER BY id"));
    execute(query);
    std::vector<Empresa> rows;
    while (query.next()) {
        rows.push_back({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                        query.value(6).toString(), query.value(7).toString()});
    }
    if (query.lastError().isValid()) throw failure(query.lastError());
    return rows;
}

void MultiEmpDb::incluir(const Empresa &empresa)
{
    QSqlQuery query = prepared(connection_, QStringLiteral(
        "INSERT INTO EMPRESAS (razao, fantasia, golm_ip, golm_db, frente_ip, frente_db) "
        "VALUES (:razao, :fantasia, :golm_ip, :golm_db, :frente_ip, :frente_db)"));
    bindEditedColumns(query, empresa);
    execute(query);
}

void MultiEmpDb::alterar(const Empresa &empresa)
{
    QSqlQuery query = prepared(connection_, QStringLiteral(
        "UPDATE EMPRESAS SET razao = :razao, fantasia = :fantasia, golm_ip = :golm_ip, golm_db = :golm_db, "
        "frente_ip = :frente_ip, frente_db = :frente_db WHERE id = :id"));
    bindEditedColumns(query, empresa);
    query.bindValue(QStringLiteral(":id"), empresa.id);
    execute(query);
}

void MultiEmpDb::excluir(qint64 id)
{
    QSqlQuery query = prepared(connection_, QStringLiteral("DELETE FROM EMPRESAS WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    execute(query);
}

}  // namespace shared
