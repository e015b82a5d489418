#pragma once
// The scripts that run private servers for the tests (fbserver.sh,
// mariadb.sh), and the files in which they leave the server's port and
// password.

#include <QByteArray>
#include <QString>

// The content of file `name` of the server's `folder`, trimmed; throws
// std::runtime_error naming the CTest `fixture` that starts the server when
// it cannot be read.
QByteArray readServerFile(const QString &folder, const QString &name, const char *fixture);
// The port the server's folder names; throws as above, or for a bad number.
int readServerPort(const QString &folder, const char *fixture);
// Runs tests/support/<fixture>.sh `action` `folder`; throws
// std::runtime_error with its output when it fails or outlasts `timeoutMs`.
void runServerScript(const char *fixture, const QString &action, const QString &folder, int timeoutMs);
