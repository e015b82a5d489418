#include "tests/support/processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

bool holdsOpen(qint64 pid, const QString &path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target) return true;
    }
    return false;
}

bool waitsForEvents(qint64 pid)
{
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("poll");
}

bool waitUntilServing(QProcess &program, const QString &path)
{
    const qint64 pid = program.processId();
    const QDeadlineTimer ready(60'000);
    while (!(holdsOpen(pid, path) && waitsForEvents(pid)) && !ready.hasExpired() &&
           program.state() == QProcess::Running)
        program.waitForFinished(50);
    return program.state() == QProcess::Running && !ready.hasExpired();
}

bool endsOnSignal(QProcess &program, int signal)
{
    ::kill(static_cast<pid_t>(program.processId()), signal);
    if (program.waitForFinished(20'000)) return true;
    program.kill();
    program.waitForFinished();
    return false;
}
