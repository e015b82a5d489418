#include "tests/support/serverfiles.h"

#include <QFile>
#include <QProcess>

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

void runServerScript(const char *fixture, const QString &action, const QString &folder, int timeoutMs)
{
    const QString name = QLatin1String(fixture) + QStringLiteral(".sh");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral(GOLM_TEST_SUPPORT_DIR "/") + name, action, folder});
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(name.toStdString() + " " + action.toStdString() + " failed: " + p.readAll().toStdString());
}
