#pragma once
// The synchronisation tick: every five minutes the bridge exports the
// suite's changes, writes the listed field orders as DAVs and fetches the
// orders and new customers again, except when the shop is closed: nothing
// on Sundays and Saturday afternoons, only the fetch at night. The window
// decides and sets the flags on its thread; the work runs as a job.

#include <QDateTime>

#include <functional>
#include <stop_token>

namespace caravela {

class TDM;

enum class TickMode {
    Paused,   // Sunday, or Saturday after 14:00:00: nothing is fetched or sent
    Night,    // 20:00:00 to 06:00:00: only the fetch
    Working,  // export, order import, fetch
};

// The mode of a tick at `moment` (local time, to the second).
TickMode tickModeAt(const QDateTime &moment);

// The work of a tick, filled by the export and the order and customer
// imports; an empty step is skipped.
struct TickSteps {
    std::function<void()> exportar;         // Button9Click's export
    std::function<void()> importarPedidos;  // Importar_Pedido with mode "TODOS"
    std::function<void()> buscarPedidos;    // BuscarPedidos: new customers and pending orders
};

// " *** parado *** " and the time of `moment`, on screen after the date and time.
void traceParado(const QDateTime &moment);

// The job of a Night or Working tick, on the worker thread, with
// vSincronizando and vSilencioso set: re-attaches a lost connection, runs
// the steps of `mode` (export and import only while vProcessando is 0)
// with their trace lines, clears vSilencioso and fetches. A stop asked
// between steps ends it there. What a step throws passes.
void runTick(TDM &dm, TickMode mode, const QDateTime &moment, const TickSteps &steps, std::stop_token stop);

}  // namespace caravela
