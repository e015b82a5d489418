#include "tests/support/mariadb.h"

#include "tests/support/fb_databases.h"
#include "tests/support/serverfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <utility>
#include <stdexcept>

namespace {

// Names no other test of any executable running at once takes.
QString uniqueName(const char *prefix)
{
    static std::atomic<int> next{0};
    return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(QCoreApplication::applicationPid()).arg(++next);
}

// An administrator's connection for one call; closed and removed at its end.
class AdminConnection {
public:
    AdminConnection(int port, const QString &password, const QString &database) : name_(uniqueName("admin"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setUserName(QStringLiteral("golm_admin"));
        db.setPassword(password);
        db.setDatabaseName(database);
        if (!db.open()) throw std::runtime_error("MariaDB: " + db.lastError().text().toStdString());
    }
    ~AdminConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    AdminConnection(const AdminConnection &) = delete;
    AdminConnection &operator=(const AdminConnection &) = delete;

    QSqlQuery run(const QString &sql, const QVariantList &params) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.prepare(sql)) throw failure(query, sql);
        for (const QVariant &param : params) query.addBindValue(param);
        if (!query.exec()) throw failure(query, sql);
        return query;
    }

private:
    static std::runtime_error failure(const QSqlQuery &query, const QString &sql)
    {
        return std::runtime_error("MariaDB: " + query.lastError().text().toStdString() + " in: " + sql.toStdString());
    }

    QString name_;
};

// The statements of a schema file: "--" lines dropped, split at a ";" that
// ends a line.
QStringList statementsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    QStringList statements;
    QString current;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--"))) continue;
        current += line + u'\n';
        if (trimmed.endsWith(u';')) {
            current = current.trimmed();
            current.chop(1);
            statements.push_back(current);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) statements.push_back(current.trimmed());
    return statements;
}

QString randomPassword()
{
    static const QString alphabet = QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < 20; ++i) password += alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
    return password;
}

}  // namespace

TestMariaDb TestMariaDb::running()
{
    return at(testTmpFolder() + QStringLiteral("/mariadb"), "mariadb");
}

TestMariaDb TestMariaDb::at(const QString &folder, const char *name)
{
    return TestMariaDb(readServerPort(folder, name),
                       QString::fromUtf8(readServerFile(folder, QStringLiteral("password"), name)));
}

void TestMariaDb::exec(const QString &sql, const QVariantList &params, const QString &database) const
{
    AdminConnection(port_, adminPassword_, database).run(sql, params);
}

void TestMariaDb::execAll(const QStringList &statements, const QString &database) const
{
    const AdminConnection connection(port_, adminPassword_, database);
    for (const QString &statement : statements) connection.run(statement, {});
}

std::vector<QSqlRecord> TestMariaDb::rows(const QString &sql, const QVariantList &params,
                                          const QString &database) const
{
    const AdminConnection connection(port_, adminPassword_, database);
    QSqlQuery query = connection.run(sql, params);
    std::vector<QSqlRecord> result;
    while (query.next()) result.push_back(query.record());
    return result;
}

MariaDbDatabase::MariaDbDatabase(const QString &schemaFile) : MariaDbDatabase(QStringList{schemaFile}) {}

MariaDbDatabase::MariaDbDatabase(const QStringList &schemaFiles) : MariaDbDatabase(TestMariaDb::running(), schemaFiles) {}

MariaDbDatabase::MariaDbDatabase(const TestMariaDb &server, const QStringList &schemaFiles)
    : server_(server), name_(uniqueName("t")), user_(uniqueName("u")), password_(randomPassword())
{
    server_.execAll({QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(name_),
                     QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(user_, password_),
                     QStringLiteral("GRANT ALL PRIVILEGES ON %1.* TO '%2'@'127.0.0.1'").arg(name_, user_)});
    for (const QString &schemaFile : schemaFiles) server_.execAll(statementsOf(schemaFile), name_);
}

MariaDbDatabase::~MariaDbDatabase()
{
    try {
        server_.execAll({QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_),
                         QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(user_)});
    } catch (const std::exception &) {
        // A server gone at the end of a run takes its databases with it.
    }
}

void MariaDbDatabase::exec(const QString &sql, const QVariantList &params) const { server_.exec(sql, params, name_); }

std::vector<QSqlRecord> MariaDbDatabase::rows(const QString &sql, const QVariantList &params) const
{
    return server_.rows(sql, params, name_);
}

namespace {

constexpr int kStartMs = 120000;
constexpr int kStopMs = 60000;

// `certificate` and `key` made the TLS files that mariadb.sh finds in `folder`.
void placeCertificate(const QString &folder, const QString &certificate, const QString &key)
{
    for (const auto &[from, to] :
         {std::pair(certificate, QStringLiteral("ssl-cert.pem")), std::pair(key, QStringLiteral("ssl-key.pem"))}) {
        QFile::remove(folder + u'/' + to);
        if (!QFile::copy(from, folder + u'/' + to)) throw std::runtime_error("cannot copy " + from.toStdString());
    }
}

// The folder of a server of a test's own, started with its TLS certificate.
QString tlsServerFolder(const QString &certificate, const QString &key)
{
    const QString folder = testTmpFolder() + QStringLiteral("/mariadb-tls-") + uniqueName("s");
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
    placeCertificate(folder, certificate, key);
    runServerScript("mariadb", QStringLiteral("start"), folder, kStartMs);
    return folder;
}

}  // namespace

TlsMariaDb::TlsMariaDb(const QString &certificate, const QString &key)
    : folder_(tlsServerFolder(certificate, key)), server_(TestMariaDb::at(folder_, "mariadb"))
{
}

TlsMariaDb::~TlsMariaDb()
{
    try {
        runServerScript("mariadb", QStringLiteral("stop"), folder_, kStopMs);
        QDir(folder_).removeRecursively();
    } catch (const std::exception &) {
        // Its watchdog stops a server left behind.
    }
}

void TlsMariaDb::show(const QString &certificate, const QString &key) const
{
    placeCertificate(folder_, certificate, key);
    server_.exec(QStringLiteral("FLUSH SSL"));
}
