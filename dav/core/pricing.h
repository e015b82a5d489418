#pragma once
// Kept for the benchmarks until they include dav/core/pricing/pricing.h.
#include "dav/core/pricing/pricing.h"
