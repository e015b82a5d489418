#pragma once
// Front-of-store terminals' databases for the SINTEGRA file's register 61:
// the suite's own PDV database and the other product's FISCAL.FDB, each a
// copy of its template (tests/support/fb_databases.h) made under the file
// name a test gives it, which tells the kinds apart.

#include "platform/fb/database.h"

#include <QString>

enum class TerminalKind { Pdv, Fiscal };

// A database of that kind at `path` (its folders made), attached.
fb::Database makeTerminalDatabase(TerminalKind kind, const QString &path);
