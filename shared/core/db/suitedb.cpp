#include "shared/core/db/suitedb.h"

#include "platform/fb/credentials.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <stdexcept>

namespace shared {

QString suiteDatabaseName(const QString &given)
{
    if (!given.isEmpty()) return given;
    return ini::IniFile(paths::confIni()).readString(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"));
}

fb::ConnectParams suiteConnectParams(const QString &database)
{
    if (database.isEmpty()) throw std::runtime_error("no suite database is configured");
    const fb::Credentials who = fb::defaultCredentials();
    return {database, who.user, who.password};
}

}  // namespace shared
