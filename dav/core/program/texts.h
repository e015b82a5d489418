#pragma once
// Words of the system that many screens and rules share.

#include "shared/core/texts.h"

namespace dav {

using shared::kAviso;
using shared::kSim;

}  // namespace dav
