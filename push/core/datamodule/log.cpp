#include "push/core/datamodule/log.h"

#include "platform/clock/clock.h"
#include "platform/paths/paths.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/transport/valueforms.h"
#include "shared/core/errorlog.h"

#include <QRegularExpression>

#include <atomic>
#include <cstdio>

namespace push {

namespace {

constexpr qint64 kMaxLogBytes = 5 * 1024 * 1024;

shared::LogFile sentinelaLog()
{
    return {.path = paths::logsDir() + QStringLiteral("/Sentinela.log"),
            .encoding = shared::LogFile::Encoding::Utf8,
            .lineEnd = shared::LogFile::LineEnd::CrLf,
            .createsFolder = true};
}

std::atomic<bool> echoToStdout{false};

}  // namespace

void writeSentinelaLog(const QString &Msg)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    const QString line =
        stampText(wallclock::now()) + QStringLiteral(" | ") + QString(Msg).replace(lineBreaks, QStringLiteral(" "));
    const shared::LogRotation rotation{kMaxLogBytes, paths::logsDir() + QStringLiteral("/Sentinela_old.log")};
    if (!shared::appendToLog(sentinelaLog(), {line}, rotation))
        std::fprintf(stderr, "Sentinela.log: %s\n", line.toUtf8().constData());
    if (!echoToStdout) return;
    // One write a line, so that the threads' lines do not interleave.
    const QByteArray shown = line.toLocal8Bit() + '\n';
    std::fwrite(shown.constData(), 1, static_cast<size_t>(shown.size()), stdout);
    std::fflush(stdout);
}

void echoSentinelaLogToStdout()
{
    echoToStdout = true;
}

void TDM::doSaveLog(const QString &Msg) const
{
    if (log_) log_(Msg);
}

}  // namespace push
