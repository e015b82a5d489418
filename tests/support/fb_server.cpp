#include "tests/support/fb_server.h"

#include "tests/support/fb_databases.h"

#include <QFile>

#include <stdexcept>

namespace {

QByteArray readInstanceFile(const QString &dir, const QString &name)
{
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no Firebird test server: cannot read " + f.fileName().toStdString()
                                 + " (run the test through ctest, which starts the fbserver fixture)");
    return f.readAll().trimmed();
}

}  // namespace

TestServer TestServer::running()
{
    const QString dir = testTmpFolder() + QStringLiteral("/fbserver");
    bool ok = false;
    const int port = readInstanceFile(dir, QStringLiteral("port")).toInt(&ok);
    if (!ok) throw std::runtime_error("bad port file in " + dir.toStdString());
    return TestServer(port, {QStringLiteral("SYSDBA"), QString::fromUtf8(readInstanceFile(dir, QStringLiteral("password")))});
}

fb::ConnectParams TestServer::params(const QString &path) const
{
    return {.database = QStringLiteral("localhost/%1:%2").arg(port_).arg(path),
            .user = credentials_.user,
            .password = credentials_.password};
}
