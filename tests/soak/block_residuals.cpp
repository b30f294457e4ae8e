/*
 * Subtracts the fitted sine from a copy of the samples and returns the RMS of each full block. A
 * trailing partial block is dropped, so 1000 samples in blocks of 480 give two values.
 */
#include "block_residuals.h"

#include <cmath>

namespace quillon::soak {

std::vector<double> BlockResiduals(std::span<const double> x, const measure::SineFit& fit,
                                   std::size_t block) {
  std::vector<double> residual(x.begin(), x.end());
  measure::SubtractSine(residual, fit);
  std::vector<double> rms;
  for (std::size_t from = 0; from + block <= residual.size(); from += block) {
    double sum = 0;
    for (std::size_t i = from; i < from + block; ++i) sum += residual[i] * residual[i];
    rms.push_back(std::sqrt(sum / static_cast<double>(block)));
  }
  return rms;
}

}  // namespace quillon::soak
