#pragma once
// Process-wide state of the Caravela program. The window sets the flags
// around each job and the job reads and clears them on the worker thread,
// hence the atomics; vIdEmpresa and the memos are written at start-up on
// the window's thread and afterwards only by jobs, the window reading the
// memos once a job has ended. resetState() puts everything back as at
// start.

#include <QString>
#include <QStringList>

#include <atomic>

namespace caravela {

// A job (a tick or a button's work) runs; a timer event finding it set does nothing.
extern std::atomic<bool> vSincronizando;
// A tick runs quietly: no status window, no diagnostic memos.
extern std::atomic<bool> vSilencioso;
// 1 while a tick's export and order import run; the failure handlers clear it.
extern std::atomic<int> vProcessando;
// EMPRESA.FV_IDEMPRESA: the company's id on the field-sales server.
extern QString vIdEmpresa;
// The company's price-type id on the field-sales server, once the server
// gave a valid one; kept for the run.
extern QString vIdTipoPV;
// "Empresa não encontrada no servidor." was said in this run.
extern bool tipoPvAvisado;
// The export said that the service did not answer, and it has not answered since.
extern bool servicoInacessivelAvisado;
// The last answer of enviaAPI, pretty-printed, one member a line.
extern QStringList MemoResposta;
// The answer the order fetch reads: the orders, then an order's items.
extern QStringList MemoPedido;
// The answer the customer import reads: the new field customers.
extern QStringList MemoClientes;

void resetState();

}  // namespace caravela
