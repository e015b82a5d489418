#pragma once
// The sale's grids are the suite's string grids (shared/textgrid.h).

#include "shared/core/textgrid.h"

namespace dav {
using shared::TextGrid;
}  // namespace dav
