#include "caravela/core/program/trace.h"

#include "caravela/core/datamodule/datamodule.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"

#include <atomic>
#include <utility>

namespace caravela {

namespace {

std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> installed;
    return installed;
}

std::atomic<bool> logTicked = false;

}  // namespace

void setTraceSink(std::function<void(const QString &line)> sink_)
{
    sink() = std::move(sink_);
}

void trace(const QString &texto)
{
    const QDateTime now = wallclock::now();
    traceUndated(text::DateToStr(now.date()) + u' ' + text::TimeToStr(now.time()) + texto);
}

void traceUndated(const QString &texto)
{
    if (sink()) sink()(texto);
}

bool logHabilitado() { return logTicked; }

void setLogHabilitado(bool habilitado) { logTicked = habilitado; }

void logIfEnabled(const QString &texto)
{
    if (logHabilitado()) TDM::doSaveLog(texto);
}

void traceAndLogIfEnabled(const QString &texto)
{
    trace(texto);
    logIfEnabled(texto);
}

void traceExcept(const QString &erro)
{
    const QString line = QStringLiteral(" Except: ") + erro;
    trace(line);
    TDM::doSaveLog(line);
}

void traceEscaped(const std::exception *failure)
{
    traceExcept(failure ? QString::fromUtf8(failure->what()) : QStringLiteral("erro desconhecido"));
}

}  // namespace caravela
