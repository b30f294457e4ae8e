/*
 * Finds one channel's peak in a single walk over its result, then converts the winning index into
 * a position: a lag delay for correlation types, a bin frequency for the others.
 */
#include "spectrum/spectrum_peak.h"

#include <cmath>

#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {

Peak FindPeak(std::span<const float> result, PeakWalk walk, SpectrumType spectrumType, int points,
              float sampleInterval) {
  Peak peak;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const float v = result[i];
    const bool higher =
        walk == PeakWalk::Magnitude ? std::fabs(v) > std::fabs(peak.value) : v > peak.value;
    if (higher) {
      peak.index = static_cast<int>(i);
      peak.value = v;
    }
  }
  // When no element wins, the starting index and value stay, and the position is computed for
  // index 0.
  peak.position = IsCorrelation(spectrumType) ? LagDelay(peak.index, points, sampleInterval)
                                              : BinFrequency(peak.index, points, sampleInterval);
  return peak;
}

}  // namespace quillon::spectrum
