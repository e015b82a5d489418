#include "tests/support/serverfiles.h"

#include <QFile>

#include <stdexcept>

QByteArray readServerFile(const QString &folder, const QString &name, const char *fixture)
{
    QFile f(folder + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no test server: cannot read " + f.fileName().toStdString() +
                                 " (run the test through ctest, which starts the " + fixture + " fixture)");
    return f.readAll().trimmed();
}

int readServerPort(const QString &folder, const char *fixture)
{
    bool ok = false;
    const int port = readServerFile(folder, QStringLiteral("port"), fixture).toInt(&ok);
    if (!ok) throw std::runtime_error("bad port file in " + folder.toStdString());
    return port;
}
