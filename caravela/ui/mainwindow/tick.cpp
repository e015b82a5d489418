// The tick and the jobs.
#include "caravela/ui/mainwindow/mainwindow.h"

#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "caravela/ui/mainwindow/pages/sincronizar.h"
#include "platform/clock/clock.h"
#include "shared/core/guardedapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>

namespace caravela {

void TFrPrincipal::Timer1Timer()
{
    if (vSincronizando || ending_) return;
    if (logHabilitado()) traceAndLogIfEnabled(QStringLiteral(" ** Posição codigo 2767 **"));
    const QDateTime moment = wallclock::now();
    const TickMode mode = tickModeAt(moment);
    if (mode == TickMode::Paused) {
        traceParado(moment);
        dm_.Status({});
        return;
    }
    runJob([this, mode, moment](std::stop_token stop) { runTick(dm_, mode, moment, passos, stop); }, true);
}

void TFrPrincipal::TimerExecutaIncioTimer()
{
    TimerExecutaIncio->stop();
    Timer1Timer();
}

bool TFrPrincipal::runJob(shared::JobRunner::Job work, bool quiet)
{
    if (vSincronizando || ending_) return false;
    vSincronizando = true;
    vSilencioso = quiet;
    opcoesBusca_ = {TSSinc->CBBuscarPedido->isChecked(), TSSinc->CBDiasRetro->currentText().toInt()};
    TSSinc->setWorkButtonsEnabled(false);
    runner_.start(std::move(work), [this](std::exception_ptr failure) { jobEnded(failure); });
    return true;
}

void TFrPrincipal::jobEnded(std::exception_ptr failure)
{
    if (failure) {
        shared::deliverGuarded([&]() -> bool { std::rethrow_exception(failure); }, traceEscaped);
        vProcessando = 0;
    }
    dm_.Status({});
    showOrders();
    vSincronizando = false;
    vSilencioso = false;
    TSSinc->setWorkButtonsEnabled(true);
    if (ending_) {
        QCoreApplication::exit(0);
        return;
    }
    // A move to another order while the job ran started nothing: its items now.
    const int row = TSSinc->StringGrid1->currentRow();
    if (row >= 1 && TSSinc->StringGrid1->cells().cell(kColPedido, row) != pedidos_.itemsOf) StringGrid1Click();
}

}  // namespace caravela
