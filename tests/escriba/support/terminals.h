#pragma once
// Front-of-store terminals' databases for the SINTEGRA file's register 61:
// the suite's own PDV database (suitedb/pdvdb) and the other product's
// FISCAL.FDB (suitedb/pdvdb/fiscal), each a copy of a template built once
// per build tree, made under the file name a test gives it.

#include "platform/fb/database.h"

#include <QString>

enum class TerminalKind { Pdv, Fiscal };

// A database of that kind at `path` (its folders made), attached.
fb::Database makeTerminalDatabase(TerminalKind kind, const QString &path);
