#pragma once
// Who the programs attach to the suite database as. Never written in code:
// the environment or the owner-only secrets file says.

#include <QString>

namespace fb {

struct Credentials {
    QString user;
    QString password;
};

// ISC_USER, default "SYSDBA".
QString defaultUser();
// defaultUser(); password from ISC_PASSWORD when set, else from
// [Firebird] Password of the secrets file, else empty.
Credentials defaultCredentials();

}  // namespace fb
