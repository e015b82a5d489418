#include "caravela/core/program/state.h"

#include "caravela/core/program/trace.h"

namespace caravela {

std::atomic<bool> vSincronizando = false;
std::atomic<bool> vSilencioso = false;
std::atomic<int> vProcessando = 0;
QString vIdEmpresa;
QString vIdTipoPV;
bool tipoPvAvisado = false;
bool servicoInacessivelAvisado = false;
QStringList MemoResposta;
QStringList MemoPedido;
QStringList MemoClientes;

void resetState()
{
    vSincronizando = false;
    vSilencioso = false;
    vProcessando = 0;
    vIdEmpresa.clear();
    vIdTipoPV.clear();
    tipoPvAvisado = false;
    servicoInacessivelAvisado = false;
    MemoResposta.clear();
    MemoPedido.clear();
    MemoClientes.clear();
    setLogHabilitado(false);
    setTraceSink({});
}

}  // namespace caravela
