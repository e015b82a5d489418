// golm-access-code <section> <key>: reads one line from standard input and
// stores it, hashed, as the access code [section] key of the secrets file
// ($GOLM_ROOT/etc/secrets.ini). Used by the installation and the demo.
#include "shared/core/accesscode.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "uso: golm-access-code <seção> <chave>  (o código vem pela entrada padrão)\n";
        return 2;
    }
    const QString code = QTextStream(stdin).readLine().trimmed();
    try {
        shared::AccessCode(args[1], args[2]).set(code);
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}
