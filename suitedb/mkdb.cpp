// golm-mkdb [--charset CS] [--page-size N] [--patches FILE]... <database path> <sql file>...
// Creates the database on the embedded engine and runs the scripts in order,
// then the patch files, each statement on its own (a failing one skipped).
#include "platform/fb/credentials.h"
#include "platform/fb/error.h"
#include "platform/fb/script.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("golm-mkdb"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates a Firebird database (embedded engine) and runs SQL scripts in it."));
    parser.addHelpOption();
    const QCommandLineOption charsetOption(QStringLiteral("charset"), QStringLiteral("Default character set (WIN1252)."),
                                           QStringLiteral("name"), QStringLiteral("WIN1252"));
    const QCommandLineOption pageSizeOption(QStringLiteral("page-size"), QStringLiteral("Page size in bytes (8192)."),
                                            QStringLiteral("bytes"), QStringLiteral("8192"));
    const QCommandLineOption patchesOption(
        QStringLiteral("patches"),
        QStringLiteral("SQL file (UTF-8) of structure patches, run after the scripts, each statement on its own; "
                       "one that fails is skipped. May be given more than once."),
        QStringLiteral("file"));
    parser.addOption(charsetOption);
    parser.addOption(pageSizeOption);
    parser.addOption(patchesOption);
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("Path of the new database file."));
    parser.addPositionalArgument(QStringLiteral("scripts"), QStringLiteral("SQL files (UTF-8), run in order."),
                                 QStringLiteral("<sql file>..."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    bool pageSizeOk = false;
    const int pageSize = parser.value(pageSizeOption).toInt(&pageSizeOk);
    if (args.size() < 2 || !pageSizeOk) {
        err << parser.helpText();
        return 2;
    }

    fb::ConnectParams params;
    params.database = args.first();
    params.user = fb::defaultUser();  // the embedded engine asks for no password
    params.charset = parser.value(charsetOption);
    try {
        fb::Database db = fb::createDatabaseFromScripts(params, args.mid(1), {.pageSize = pageSize});
        for (const QString &patches : parser.values(patchesOption)) fb::runEachStatementAlone(db, fb::readScriptFile(patches));
        db.detach();
    } catch (const fb::Error &e) {
        err << "golm-mkdb: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
