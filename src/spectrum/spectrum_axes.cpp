/*
 * Places results on their axes: the result count of a type at N points, the lag-0 index, and a
 * bin's frequency or an index's delay, in float.
 */
#include "spectrum/spectrum_axes.h"

#include "spectrum/spectrum_settings.h"

namespace quillon::spectrum {

int ResultLength(SpectrumType spectrumType, int points) {
  return IsCorrelation(spectrumType) ? points - 1 : points / 2 + 1;
}

int LagZeroIndex(int points) { return (points - 1) / 2; }

float BinFrequency(int k, int points, float sampleInterval) {
  // Zero, negative or NaN intervals fail this test and give 0, never a division.
  if (!(sampleInterval > 0.0f)) return 0.0f;
  return static_cast<float>(k) / static_cast<float>(points) / sampleInterval;
}

float LagDelay(int i, int points, float sampleInterval) {
  return (static_cast<float>(i) - static_cast<float>(LagZeroIndex(points))) * sampleInterval;
}

}  // namespace quillon::spectrum
