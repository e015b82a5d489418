#include "shared/core/errorlog.h"

#include "platform/clock/clock.h"
#include "platform/text/codepage.h"
#include "platform/text/datetimeformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace shared {

namespace {

// One lock for every log file of the process: appends are rare and short.
std::mutex logLock;

QByteArray encoded(const LogFile &file, const QStringList &lines)
{
    const QString end = file.lineEnd == LogFile::LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString joined = lines.join(end) + end;
    return file.encoding == LogFile::Encoding::Utf8 ? joined.toUtf8() : text::toWin1252(joined);
}

bool append(const LogFile &file, const QStringList &lines, const LogRotation *rotation)
{
    const QByteArray bytes = encoded(file, lines);
    const std::lock_guard lock(logLock);
    if (file.createsFolder && !QDir().mkpath(QFileInfo(file.path).absolutePath())) return false;
    if (rotation && QFileInfo(file.path).size() > rotation->aboveBytes) {
        QFile::remove(rotation->oldPath);
        QFile::rename(file.path, rotation->oldPath);
    }
    QFile log(file.path);
    // Unbuffered: the lines leave in one write, which the append mode puts
    // at the end of the file even when another process appends too.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    return log.write(bytes) == bytes.size();
}

}  // namespace

QString errorLine(const QString &message, const QString &tag)
{
    const QDateTime now = wallclock::now();
    return QStringLiteral("ERRO: ") + message + QStringLiteral(" Dia: ") + text::DateToStr(now.date()) +
           QStringLiteral(" Hora: ") + text::TimeToStr(now.time()) + tag;
}

bool appendToLog(const LogFile &file, const QStringList &lines)
{
    return append(file, lines, nullptr);
}

bool appendToLog(const LogFile &file, const QStringList &lines, const LogRotation &rotation)
{
    return append(file, lines, &rotation);
}

}  // namespace shared
