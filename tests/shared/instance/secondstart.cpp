// A start of a program that runs once per user, for the single-instance
// tests: secondstart <program> show|end|stay. The exit code tells what
// happened (the codes in singleinstance_test.cpp); "stay" holds the program
// and waits to be killed, after saying "first" on its output.
#include "shared/core/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;
    const QString &action = arguments[2];

    shared::SingleInstance instance(arguments[1]);
    if (instance.claim()) {
        if (action != QLatin1String("stay")) return 10;
        std::puts("first");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    if (action == QLatin1String("show")) return instance.askToShow() ? 11 : 12;
    return 13;
}
