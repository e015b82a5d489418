#include "tests/vitrine/support/storesession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <stdexcept>

namespace {

QString sessionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("sessao-loja-%1").arg(++next);
}

std::vector<int> ids(const std::vector<QSqlRecord> &rows)
{
    std::vector<int> result;
    for (const QSqlRecord &row : rows) result.push_back(row.value(0).toInt());
    return result;
}

}  // namespace

SessaoLoja::SessaoLoja(const MariaDbDatabase &db) : name_(sessionName())
{
    QSqlDatabase session = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
    session.setHostName(QStringLiteral("127.0.0.1"));
    session.setPort(db.port());
    session.setDatabaseName(db.name());
    session.setUserName(db.user());
    session.setPassword(db.password());
    if (!session.open()) throw std::runtime_error("MariaDB: " + session.lastError().text().toStdString());
}

SessaoLoja::~SessaoLoja()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void SessaoLoja::exec(const QString &sql, const QVariantList &params) const
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    if (!query.prepare(sql)) throw std::runtime_error("MariaDB: " + query.lastError().text().toStdString());
    for (const QVariant &param : params) query.addBindValue(param);
    if (!query.exec()) throw std::runtime_error("MariaDB: " + query.lastError().text().toStdString());
}

std::optional<int> esperarConexaoEmEspera(const MariaDbDatabase &db, Espera espera)
{
    // A locking read that runs while the test holds the rows it reads waits
    // for them. (information_schema.INNODB_TRX does not always list a
    // transaction that waits so.)
    const QString sql =
        espera == Espera::Linha
            ? QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = ? AND COMMAND <> 'Sleep' "
                             "AND (INFO LIKE '%for update' OR INFO LIKE '%lock in share mode')")
            : QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = ? "
                             "AND STATE = 'Waiting for table metadata lock'");
    std::optional<int> id;
    const bool visto = QTest::qWaitFor(
        [&] {
            const std::vector<int> found = ids(TestMariaDb::running().rows(sql, {db.user()}));
            if (!found.empty()) id = found.front();
            return id.has_value();
        },
        30000);
    return visto ? id : std::nullopt;
}

void derrubarConexao(int id) { TestMariaDb::running().exec(QStringLiteral("KILL CONNECTION %1").arg(id)); }

int derrubarConexoes(const MariaDbDatabase &db)
{
    const std::vector<int> found =
        ids(TestMariaDb::running().rows(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = ?"),
                                        {db.user()}));
    for (int id : found) derrubarConexao(id);
    return static_cast<int>(found.size());
}
