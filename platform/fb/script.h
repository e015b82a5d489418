#pragma once
// Runs SQL scripts in the form isql reads: statements ended by ";" or by the
// terminator a "SET TERM" chose, "--" and "/* */" comments, COMMIT lines.

#include "platform/fb/database.h"
#include "platform/fb/transaction.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fb {

struct ScriptStatement {
    QString sql;  // without its terminator and comments
    int line;     // where it starts in the script, from 1
};

// The statements of `script`, in order. SET TERM is applied, not returned;
// a terminator inside a quoted text or a comment does not end a statement.
std::vector<ScriptStatement> splitScript(const QString &script);

// The text of a UTF-8 script file; fb::Error (Usage) when it cannot be read.
QString readScriptFile(const QString &path);

// Runs every statement of `script` in a snapshot transaction, committing
// after each DDL statement (later ones need it committed), at each COMMIT
// and at the end. isql's own settings (SET SQL DIALECT, SET NAMES, ...) are
// skipped. A failing statement throws fb::Error naming its line; what was
// committed before it stays.
void runScript(Database &db, const QString &script);

// Runs every statement of `script` on its own, in a transaction of kind
// `options` committed at once; one that fails is skipped and the next one
// runs (patches that a database may already have). COMMIT lines and isql's
// own settings are skipped. The number of statements that succeeded.
int runEachStatementAlone(Database &db, const QString &script, const TxOptions &options = TxOptions::snapshot());

// Creates the database and runs the UTF-8 script files in order. On failure
// the new database is dropped and the error names the file.
Database createDatabaseFromScripts(const ConnectParams &params, const QStringList &sqlFiles,
                                   const CreateOptions &options = {});

}  // namespace fb
