#pragma once
// Kept for the benchmarks until they include dav/core/program/sale.h.
#include "dav/core/program/sale.h"
#include "dav/core/program/state.h"
