#pragma once
// Process-wide state of the Sentinela daemon, shared by the service
// handlers and the timer (main thread) and the push cycle (its worker).
// Each value is read and replaced whole, safely across those threads.

#include "push/core/program/sharedtext.h"

#include <atomic>

namespace push {

extern std::atomic<bool> vExecutando;  // a cycle runs; a tick starts one only when it is false
extern std::atomic<bool> vParar;       // stop request, tested by the cycle and the datasets
extern std::atomic<bool> vMultiemp;    // multi-company mode, decided at service start
extern SharedText vMinuto;             // minute of the hour of the last tick, no leading zero
extern SharedText vMinProcessado;      // "0" when a cycle starts, then vMinuto at each turn
extern SharedText vSincHora;           // the last schedule received: sinc_hora ...
extern SharedText vSincMin;            // ... or sinc_min
// The one-off product fix of the subgroup dataset has run since the service
// started.
extern std::atomic<bool> productFixDone;

}  // namespace push
