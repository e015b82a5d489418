#include "push/core/program/state.h"

#include "push/core/program/service.h"

namespace push {

std::atomic<bool> vExecutando{false};
std::atomic<bool> vParar{false};
std::atomic<bool> vMultiemp{false};
SharedText vMinuto;
SharedText vMinProcessado;
SharedText vSincHora;
SharedText vSincMin;
std::atomic<bool> productFixDone{false};

void resetState()
{
    vExecutando = false;
    vParar = false;
    vMultiemp = false;
    vMinuto.set({});
    vMinProcessado.set({});
    vSincHora.set({});
    vSincMin.set({});
    productFixDone = false;
}

}  // namespace push
