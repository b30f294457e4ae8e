#pragma once
// The peak of one channel's result: the walk starts at index 0 with value 0
// and an element takes the peak only when it is strictly greater, so the
// first of equal maxima wins. Channel A compares magnitudes (a correlation's
// peak may be −1); channel B compares signed values, which is the same for
// the never negative "AMS" spectrum, the only one whose B peak is shown.
#include <span>

#include "spectrum/spectrum_analysis.h"

namespace quillon::spectrum {

enum class PeakWalk { Magnitude, Signed };

// The position follows the type: the bin's frequency or the lag's delay.
Peak FindPeak(std::span<const float> result, PeakWalk walk, SpectrumType spectrumType, int points,
              float sampleInterval);

}  // namespace quillon::spectrum
