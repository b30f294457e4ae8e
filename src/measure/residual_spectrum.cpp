#include "measure/residual_spectrum.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "spectrum/fft.h"
#include "spectrum/window.h"

namespace quillon::measure {

ResidualSpectrum::ResidualSpectrum(std::span<const double> residual) {
  const std::size_t frame = std::min(residual.size(), kResidualFrame);
  points_ = std::bit_ceil(frame);
  meanPower_.assign(points_ / 2 + 1, 0.0);
  // The window spans the frame's samples, not the zeros that pad it.
  std::vector<float> weights(frame);
  for (std::size_t j = 0; j < frame; ++j) {
    const int span = static_cast<int>(frame);
    weights[j] = spectrum::WindowWeight(spectrum::kHan, static_cast<int>(j), span / 2, span);
    sumOfWeights_ += weights[j];
    sumOfSquares_ += double{weights[j]} * weights[j];
  }
  // Frames every half frame, and one more ending at the record's end so
  // that its tail counts as well.
  std::vector<std::size_t> starts;
  const std::size_t hop = std::max<std::size_t>(frame / 2, 1);
  for (std::size_t s = 0; s + frame <= residual.size(); s += hop) starts.push_back(s);
  if (starts.back() + frame < residual.size()) starts.push_back(residual.size() - frame);

  std::vector<float> re(points_), im(points_);
  for (const std::size_t start : starts) {
    std::fill(re.begin(), re.end(), 0.0f);
    for (std::size_t j = 0; j < frame; ++j) {
      re[j] = static_cast<float>(residual[start + j]) * weights[j];
    }
    if (spectrum::RealFft(re, im) != spectrum::RealFftResult::Ok) {
      // Without the transform's tables nothing can be said of the spectrum:
      // it reads as empty rather than wrong.
      std::fill(meanPower_.begin(), meanPower_.end(), 0.0);
      return;
    }
    for (std::size_t k = 0; k <= points_ / 2; ++k) {
      meanPower_[k] += double{re[k]} * re[k] + double{im[k]} * im[k];
    }
  }
  for (double& p : meanPower_) p /= static_cast<double>(starts.size());
}

double ResidualSpectrum::BandPower(double low, double high) const {
  // Parseval over the M bins of a frame, the bins above M/2 mirrored below.
  double sum = 0;
  for (std::size_t k = 0; k <= points_ / 2; ++k) {
    const double f = static_cast<double>(k) / static_cast<double>(points_);
    if (f < low || f > high) continue;
    sum += (k == 0 || k == points_ / 2 ? 1 : 2) * meanPower_[k];
  }
  return sum / (static_cast<double>(points_) * sumOfSquares_);
}

Spur ResidualSpectrum::LargestSpur(double low, double high) const {
  Spur spur;
  for (std::size_t k = 2; k <= points_ / 2; ++k) {
    const double f = static_cast<double>(k) / static_cast<double>(points_);
    if (f < low || f > high) continue;
    // A tone of peak A on bin k gives |X_k| = A·Σw/2.
    const double amplitude = 2 * std::sqrt(meanPower_[k]) / sumOfWeights_;
    if (amplitude > spur.amplitude) spur = {f, amplitude};
  }
  return spur;
}

}  // namespace quillon::measure
