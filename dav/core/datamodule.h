#pragma once
// Kept for the benchmarks until they include dav/core/datamodule/datamodule.h.
#include "dav/core/datamodule/datamodule.h"
