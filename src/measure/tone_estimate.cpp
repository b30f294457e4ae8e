/*
 * Estimates the strongest tone's frequency from a Hanning-windowed FFT of the record's first
 * samples with their mean removed. It interpolates between the largest bin and that bin's larger
 * neighbour.
 */
#include "measure/tone_estimate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "spectrum/fft.h"
#include "spectrum/window.h"

namespace quillon::measure {

std::optional<double> EstimateTone(std::span<const double> x) {
  // 1000 samples give a 512-point frame.
  const std::size_t n = std::bit_floor(std::min(x.size(), kEstimateFrame));
  if (n < 4) return std::nullopt;
  // The frame's mean goes first: its leakage would otherwise hide a tone in
  // the lowest bins.
  double mean = 0;
  for (std::size_t i = 0; i < n; ++i) mean += x[i];
  mean /= static_cast<double>(n);
  std::vector<float> re(n), im(n);
  const int points = static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float w = spectrum::WindowWeight(spectrum::kHan, static_cast<int>(i), points / 2, points);
    re[i] = static_cast<float>(x[i] - mean) * w;
  }
  if (spectrum::RealFft(re, im) != spectrum::RealFftResult::Ok) return std::nullopt;
  const auto magnitude = [&](std::size_t k) { return std::hypot(double{re[k]}, double{im[k]}); };
  std::size_t peak = 1;
  // Bin 0 is skipped, and the search stops below n/2 so the peak always has a right neighbour.
  for (std::size_t k = 2; k < n / 2; ++k) {
    if (magnitude(k) > magnitude(peak)) peak = k;
  }
  const double top = magnitude(peak);
  if (!(top > 0)) return std::nullopt;
  const double left = magnitude(peak - 1);
  const double right = magnitude(peak + 1);
  const double alpha = std::max(left, right) / top;
  // Equal neighbours (α = 1) put the tone half a bin toward the right; α = 0.5 leaves it on the
  // peak.
  const double delta = (2 * alpha - 1) / (alpha + 1) * (right >= left ? 1 : -1);
  const double bin = std::max(static_cast<double>(peak) + delta, 0.5);
  // Bin 10 of 512 gives 2π·10/512 ≈ 0.123 rad.
  return 2 * std::numbers::pi * bin / static_cast<double>(n);
}

}  // namespace quillon::measure
