#pragma once
// The bridge's trace: lines on screen (the memo Memo5 of the main window)
// and, when "Habilitar Log" is ticked or a step says always, lines in the
// log file Logs/fvenda.log (TDM::doSaveLog). Any thread may trace; the
// window installs the sink that carries a line to its memo.

#include <QString>

#include <exception>
#include <functional>

namespace caravela {

// Where the screen's lines go; none: they are dropped.
void setTraceSink(std::function<void(const QString &line)> sink);

// The screen gets the date and time (short date, long time) followed by `texto`.
void trace(const QString &texto);
// The screen gets `texto` as it is.
void traceUndated(const QString &texto);

// The box "Habilitar Log" of the main window, as the jobs see it.
bool logHabilitado();
void setLogHabilitado(bool habilitado);
// The log file gets `texto` when logging is ticked.
void logIfEnabled(const QString &texto);
// trace(texto), and the log file gets `texto` when logging is ticked.
void traceAndLogIfEnabled(const QString &texto);
// A failure that a step reports: " Except: " + the error on screen and in
// the log file, always.
void traceExcept(const QString &erro);
// What no step caught (a failure that escaped a job or an event handler;
// null: something thrown that is no std::exception): traceExcept.
void traceEscaped(const std::exception *failure);

}  // namespace caravela
