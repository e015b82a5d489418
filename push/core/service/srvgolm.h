#pragma once
// The Sentinela daemon's service object: the handlers of its life (start,
// pause, continue, stop, install, removal), each with its log line, and the
// timer whose ticks start one push cycle at a time on a worker thread.

#include "push/core/cycle/cycle.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace service {
class ServiceControl;
}

namespace push {

class TDM;
class TListaMultiThread;

class TsrvGolm : public QObject {
public:
    // ServiceCreate: logs "--- GOLM SERVIÇO INICIADO ---". Lives on the
    // main thread, which runs the timer.
    TsrvGolm(TDM &dm, TListaMultiThread &lista, PushDatasets &datasets);
    // ServiceDestroy: the stop request.
    ~TsrvGolm() override;

    // Enables the timer, starts the first cycle at once; a failure is logged
    // "ServiceStart: " and the service still counts as started.
    void ServiceStart();
    // Sets the interval from the schedule held and enables the timer.
    void ServiceExecute();
    // The stop request while paused: a running cycle ends early and no tick
    // starts another until ServiceContinue.
    void ServicePause();
    void ServiceContinue();
    // The stop request; waits for a running cycle to end.
    void ServiceStop();

    // Registers or removes the daemon with the system: exit code 0 when
    // done, else 1; what the system said goes to `output`.
    int ServiceInstall(service::ServiceControl &control, QString &output);
    int ServiceUninstall(service::ServiceControl &control, QString &output);

    void Timer1Timer();
    // Starts one cycle on a worker unless one runs.
    void ExecutarRotina();
    // Sets the timer's interval from vSincHora / vSincMin; from any thread
    // (the change reaches the timer on its own thread).
    void AjustarIntervalo();

    const QTimer &Timer1() const { return Timer1_; }

private:
    void trace();

    TDM &dm_;
    TListaMultiThread &lista_;
    PushCycle ciclo_;
    QTimer Timer1_;
};

}  // namespace push
