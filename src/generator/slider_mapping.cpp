/*
 * Converts between slider positions and box values in both directions, the sliders running from
 * largest value at 0 down to smallest at 100; every result is truncated, not rounded.
 */
#include "generator/slider_mapping.h"

#include <algorithm>

namespace quillon::generator {
namespace {

int Position(double p) { return static_cast<int>(std::clamp(p, 0.0, 100.0)); }

// The slider of a value in 1 … highest; a range of one value is the top.
int DescendingSlider(std::int64_t value, double highest) {
  // A range of one value would divide by zero below, so it maps straight to the top.
  if (highest <= 1) return 0;
  // At highest 22050, value 11025 gives 100 − 11024·100/22049 = 50.002, slider 50. Value 1 gives
  // 100 and value 22050 gives 0.
  return Position(100.0 - static_cast<double>(value - 1) * 100.0 / (highest - 1));
}

}  // namespace

int FrequencySlider(std::int64_t hz, std::uint32_t highest) {
  return DescendingSlider(hz, highest);
}

int AmplitudeSlider(std::int64_t millivolts, float highest) {
  return DescendingSlider(millivolts, highest);
}

int PhaseSlider(std::int64_t degrees) {
  return Position(static_cast<double>(degrees + 180) * 100.0 / 360.0);
}

std::int64_t FrequencyAtSlider(int position, std::uint32_t highest) {
  // The extra 0.01 keeps a product meant to be whole, but landing just below it, from truncating
  // one too low. At p = 0, 22049·100·0.01 + 1.01 still gives 22050.
  return static_cast<std::int64_t>((static_cast<double>(highest) - 1) * (100 - position) * 0.01 +
                                   1.01);
}

std::int64_t AmplitudeAtSlider(int position, float highest) {
  return static_cast<std::int64_t>((100 - position) * (static_cast<double>(highest) - 1) * 0.01 +
                                   1.01);
}

std::int64_t PhaseAtSlider(int position) {
  // The cast truncates toward zero: p = 1 gives −176.4, which becomes −176.
  return static_cast<std::int64_t>(position * 3.6 - 180.0);
}

}  // namespace quillon::generator
