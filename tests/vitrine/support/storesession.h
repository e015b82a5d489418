#pragma once
// The store's side of a test that acts at a chosen point of an import: a
// session of the test's own on a store's database, kept open across its
// steps, whose transaction or table lock stands in for the shop (or the
// restaurant) editing an order while Vitrine imports it; and the server's
// view of Vitrine's connections to that database: the one that waits for
// such a lock, and their end on the server's side, as when the server is
// lost.

#include "tests/support/mariadb.h"

#include <QString>
#include <QVariant>

#include <optional>

class SessaoLoja {
public:
    // Connected as the database's own user.
    explicit SessaoLoja(const MariaDbDatabase &db);
    ~SessaoLoja();
    SessaoLoja(const SessaoLoja &) = delete;
    SessaoLoja &operator=(const SessaoLoja &) = delete;

    // Throws std::runtime_error with the server's message.
    void exec(const QString &sql, const QVariantList &params = {}) const;

private:
    QString name_;
};

// What a connection waits for.
enum class Espera {
    Linha,   // a row another transaction holds: at a locking read (FOR UPDATE, LOCK IN SHARE MODE)
    Tabela,  // a table another session has locked (its metadata lock)
};

// Lets events run until a connection of `db`'s user waits for `espera`;
// its id, nullopt when none did within the test's patience.
std::optional<int> esperarConexaoEmEspera(const MariaDbDatabase &db, Espera espera);

// Ends connection `id` on the server's side.
void derrubarConexao(int id);
// Ends every connection of `db`'s user on the server's side; how many.
int derrubarConexoes(const MariaDbDatabase &db);
