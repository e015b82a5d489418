#pragma once
// A program that logs the statement behind a failure (DAV keeps the last one
// in vSQL) installs a recorder; the shared database routines hand it each
// statement they are about to run.

#include <QString>

#include <functional>

namespace shared {

void recordStatementsWith(std::function<void(const QString &sql)> recorder);
// Hands `sql` to the recorder, when one is installed, and answers it.
QString recorded(const QString &sql);

}  // namespace shared
