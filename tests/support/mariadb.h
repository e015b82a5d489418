#pragma once
// The MariaDB server that the `mariadb` CTest fixture starts for this build
// tree (tests/support/mariadb.sh), and databases of a test's own on it.
// Tests and programs reach it on 127.0.0.1 at its port; the fixture's
// administrator makes the databases and users, each test its own names, so
// that test executables running at once never meet.

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

class TestMariaDb {
public:
    // The fixture's server; throws std::runtime_error when it has not started one.
    static TestMariaDb running();
    // The server that tests/support/mariadb.sh started in `folder`.
    static TestMariaDb at(const QString &folder, const char *name);

    int port() const { return port_; }
    // Runs `sql` as the administrator, in `database` when one is named;
    // throws std::runtime_error with the server's message.
    void exec(const QString &sql, const QVariantList &params = {}, const QString &database = {}) const;
    // Runs the statements in order, on one connection.
    void execAll(const QStringList &statements, const QString &database = {}) const;
    std::vector<QSqlRecord> rows(const QString &sql, const QVariantList &params = {},
                                 const QString &database = {}) const;

private:
    TestMariaDb(int port, QString adminPassword) : port_(port), adminPassword_(std::move(adminPassword)) {}

    int port_;
    QString adminPassword_;
};

// A database of the test's own, made from a schema file (statements ended
// by ";" at the end of a line, "--" comment lines), with a user of its own
// who has every right on it and a password. Both are dropped at destruction.
class MariaDbDatabase {
public:
    explicit MariaDbDatabase(const QString &schemaFile);
    // The same from several schema files, in order.
    explicit MariaDbDatabase(const QStringList &schemaFiles);
    // The same on another server than the fixture's.
    MariaDbDatabase(const TestMariaDb &server, const QStringList &schemaFiles);
    ~MariaDbDatabase();
    MariaDbDatabase(const MariaDbDatabase &) = delete;
    MariaDbDatabase &operator=(const MariaDbDatabase &) = delete;

    const QString &name() const { return name_; }
    const QString &user() const { return user_; }
    const QString &password() const { return password_; }
    int port() const { return server_.port(); }

    // Statements and reads in the database, as the administrator.
    void exec(const QString &sql, const QVariantList &params = {}) const;
    std::vector<QSqlRecord> rows(const QString &sql, const QVariantList &params = {}) const;

private:
    TestMariaDb server_;
    QString name_;
    QString user_;
    QString password_;
};

// A MariaDB server of the test's own that offers TLS, not requiring it
// (tests/support/mariadb.sh in a temporary folder), stopped at destruction.
// Its start takes seconds: it is for the tests of TLS itself.
class TlsMariaDb {
public:
    // Shows `certificate` (PEM) with its `key`; throws std::runtime_error
    // when the server does not start.
    TlsMariaDb(const QString &certificate, const QString &key);
    ~TlsMariaDb();
    TlsMariaDb(const TlsMariaDb &) = delete;
    TlsMariaDb &operator=(const TlsMariaDb &) = delete;

    const TestMariaDb &server() const { return server_; }
    // From the next connection on, the server shows `certificate`.
    void show(const QString &certificate, const QString &key) const;

private:
    QString folder_;
    TestMariaDb server_;
};
