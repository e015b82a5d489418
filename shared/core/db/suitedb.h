#pragma once
// Which suite database a program attaches to, and as whom.

#include "platform/fb/database.h"

#include <QString>

namespace shared {

// `given` (the connection the command line or the company chooser gave)
// when not empty, else Conf.ini [DADOS] Caminho_Dados.
QString suiteDatabaseName(const QString &given);
// The connection to `database` with the installation's credentials;
// std::runtime_error when no database is named.
fb::ConnectParams suiteConnectParams(const QString &database);

}  // namespace shared
