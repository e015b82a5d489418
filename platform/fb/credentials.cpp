#include "platform/fb/credentials.h"

#include "platform/ini/secrets.h"

#include <QtGlobal>

namespace fb {

QString defaultUser() { return qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")); }

Credentials defaultCredentials()
{
    Credentials c;
    c.user = defaultUser();
    if (qEnvironmentVariableIsSet("ISC_PASSWORD"))
        c.password = qEnvironmentVariable("ISC_PASSWORD");
    else
        c.password = ini::readSecret(QStringLiteral("Firebird"), QStringLiteral("Password")).value_or(QString());
    return c;
}

}  // namespace fb
