#pragma once
// Kept for the benchmarks until they include dav/core/program/state.h.
#include "dav/core/program/state.h"
