#pragma once
// How a store's MySQL connection logs in, so that a server that is not the
// store's never gets the password in a form it can read.
//
// Qt's MySQL driver (6.4) builds the client library's connection inside
// QSqlDatabase::open() and has no connect option for either rule below, so
// the connection goes through a connection plugin of the client library
// (MariaDB Connector/C, MARIADB_CLIENT_CONNECTION_PLUGIN) that Vitrine
// registers: the driver is given the host as "vitrine://<host>", and the
// library hands the connection, before it connects, to the plugin, which
// sets the library's own options on it and connects:
// - MYSQL_OPT_SSL_VERIFY_SERVER_CERT: TLS is required and the library
//   checks that the certificate is made out to the host right after the
//   TLS handshake, before the login packet is sent;
// - MARIADB_OPT_RESTRICTED_AUTH: the only login methods answered are
//   mysql_native_password and client_ed25519, where a listener gets at
//   most the challenge's scramble, and, on that checked TLS only,
//   caching_sha2_password and sha256_password, which send the password
//   inside it; a server asking for another one (the clear-text, "dialog"
//   or pre-4.1 method) is refused by the library before it answers.
// A server whose greeting offers no TLS stops that connection before the
// client sends anything; then, and only then, the plugin connects again
// in plain text, answering only the two methods of a scramble.

#include <QSqlError>
#include <QString>

namespace vitrine {

// The host to give the Qt driver for `host`, so that the connection goes
// through the plugin. Throws MySqlError when the client library cannot
// take the plugin or its options (the connection is then never made).
QString hostPeloConector(const QString &host);

// Why the connection to `host` was refused, in words for the error box:
// the library's refusal of a login method and of a certificate made out to
// another host said in ours, any other failure in the library's or the
// server's.
QString causaDaRecusa(const QSqlError &error, const QString &host);

}  // namespace vitrine
