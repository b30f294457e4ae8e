/*
 * Fits each harmonic at its folded frequency and subtracts it before the next order, so each later
 * fit sees only what the earlier ones left.
 */
#include "measure/harmonic_fit.h"

#include <cmath>
#include <numbers>

namespace quillon::measure {

double FoldedOmega(double omega, int order) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double w = std::fmod(omega * order, kTwoPi);
  // For ω 2.0 and order 2, 4.0 folds to 2π − 4 ≈ 2.28.
  return w > std::numbers::pi ? kTwoPi - w : w;
}

std::vector<SineFit> FitHarmonics(std::span<double> residual, double omega, int harmonics) {
  const double snap = 0.01 * 2 * std::numbers::pi / static_cast<double>(residual.size());
  std::vector<SineFit> fits;
  for (int order = 2; order <= harmonics; ++order) {
    double at = FoldedOmega(omega, order);
    if (at < snap) at = 0;
    if (std::numbers::pi - at < snap) at = std::numbers::pi;
    const SineFit fit = FitSineAt(residual, at);
    SubtractSine(residual, fit);
    fits.push_back(fit);
  }
  return fits;
}

}  // namespace quillon::measure
