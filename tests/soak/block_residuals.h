#pragma once
// The residual a fitted tone leaves, block by block: a clean tone leaves
// noise at the converter's floor everywhere, a gap or a stretch of silence
// leaves a block far above it.
#include <cstddef>
#include <span>
#include <vector>

#include "measure/sine_fit.h"

namespace quillon::soak {

// The residual's RMS in consecutive blocks of `block` samples.
std::vector<double> BlockResiduals(std::span<const double> x, const measure::SineFit& fit,
                                   std::size_t block);

}  // namespace quillon::soak
