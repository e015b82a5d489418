#pragma once
// The product catalogue the sale benchmarks run against: 50,000 products
// (every tenth on promotion, some with a quantity limit or an ended window,
// every seventh with a wholesale price), 5,000 auxiliary codes, a company
// row and the price switches, built once per target and kept for the run.

#include "bench/sides.h"

namespace bench {

inline constexpr int kCatalogueProducts = 50000;
inline constexpr int kCatalogueAuxiliaryCodes = 5000;

const BenchDatabase &catalogue(Target target);

}  // namespace bench
