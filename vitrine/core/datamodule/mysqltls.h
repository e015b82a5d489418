#pragma once
// TLS on the stores' MySQL connections. The connection asks for TLS with
// the trusted authorities (certificadosConfiaveis(), else the system's);
// the client library then speaks TLS where the server offers it, refuses a
// certificate no trusted authority signed or made out to another host
// (checked before the login, mysqlconector.h), and goes on in the clear
// only with a server that offers no TLS. The connection checks the name
// once more when open, for a server that offered TLS only to the
// connector's second try.

#include <QSqlDatabase>
#include <QString>

namespace vitrine {

// The connect options that ask for TLS, each led by ";".
QString opcoesTls();

// Empty when `db`, just opened to `host`, speaks in the clear or shows a
// certificate for `host` (its name or address); else why not, also when
// the driver gives no way to tell.
QString certificadoNaoConfere(const QSqlDatabase &db, const QString &host);

}  // namespace vitrine
