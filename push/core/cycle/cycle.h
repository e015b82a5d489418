#pragma once
// The push cycle: for every company of the installation (the company list,
// or the database of Conf.ini) one turn that connects the company's suite
// database, asks the web service for its schedule, posts the company,
// payables and receivables datasets and, when the DAV counter moved since
// the last cycle, the sales, accounting and audit datasets, then records
// the watermarks. It runs on a worker thread, one cycle at a time.

#include "push/core/cycle/datasets.h"

#include <functional>

namespace push {

class TDM;

class PushCycle {
public:
    // `AjustarIntervalo` sets the timer from the schedule held; the cycle
    // calls it from its worker after each schedule answer.
    PushCycle(TDM &dm, PushDatasets &datasets, std::function<void()> AjustarIntervalo);

    // Each serves its companies and, however it ends, clears vExecutando.
    // A company that cannot be connected, or whose turn fails, logs "Erro: "
    // and the reason, and the next one is served.
    void RotinaMultiemp();
    void RotinaEmpresaUnica();

    // Asks the web service for the company's schedule (vSincHora /
    // vSincMin) and then has the interval set; an empty answer changes
    // nothing.
    void BuscarConfigSinc(const TurnContext &turn);

private:
    enum class Modo { Multiemp, EmpresaUnica };
    void servir(const QString &conexao, Modo modo);
    void turno(const QString &conexao, Modo modo);
    void gravarMarcas(const TurnContext &turn);

    TDM &dm_;
    PushDatasets &datasets_;
    std::function<void()> AjustarIntervalo_;
};

}  // namespace push
