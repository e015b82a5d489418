#include "caravela/core/cycle/tick.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/text/datetimeformat.h"

namespace caravela {

namespace {

const QTime kSaturdayClose(14, 0, 0);
const QTime kNightStart(20, 0, 0);
const QTime kNightEnd(6, 0, 0);

void runStep(const std::function<void()> &step, const std::stop_token &stop)
{
    if (step && !stop.stop_requested()) step();
}

}  // namespace

TickMode tickModeAt(const QDateTime &moment)
{
    const QTime t = moment.time();
    const QTime toTheSecond(t.hour(), t.minute(), t.second());
    const int weekday = moment.date().dayOfWeek();
    if (weekday == Qt::Sunday || (weekday == Qt::Saturday && toTheSecond > kSaturdayClose)) return TickMode::Paused;
    if (toTheSecond >= kNightStart || toTheSecond <= kNightEnd) return TickMode::Night;
    return TickMode::Working;
}

void traceParado(const QDateTime &moment)
{
    trace(QStringLiteral(" *** parado *** ") + text::TimeToStr(moment.time()));
}

void runTick(TDM &dm, TickMode mode, const QDateTime &moment, const TickSteps &steps, std::stop_token stop)
{
    dm.ConectarBanco();
    if (mode == TickMode::Night) {
        traceParado(moment);
        logIfEnabled(QStringLiteral(" *** parado *** ") + text::TimeToStr(moment.time()));
    } else if (mode == TickMode::Working) {
        if (logHabilitado()) traceAndLogIfEnabled(QStringLiteral(" ** Posição codigo 2783 **"));
        traceAndLogIfEnabled(QStringLiteral(" - Sincronismo iniciado..."));
        if (vProcessando == 0) {
            vProcessando = 1;
            runStep(steps.exportar, stop);
            runStep(steps.importarPedidos, stop);
            vProcessando = 0;
        }
    }
    if (stop.stop_requested()) return;
    // The fetch shows its progress: the tick is no longer quiet.
    vSilencioso = false;
    runStep(steps.buscarPedidos, stop);
    trace(QStringLiteral(" - Finalizou Sincronismo..."));
    logIfEnabled(QStringLiteral(" ** Finalizou Sincronismo - Posição codigo 2099 **"));
}

}  // namespace caravela
