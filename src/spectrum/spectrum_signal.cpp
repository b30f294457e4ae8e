/*
 * Builds one channel's analyzer samples: a span capped at the buffer's length, a whole-count
 * offset, and volts per count computed in double and rounded to float once.
 */
#include "spectrum/spectrum_signal.h"

#include <algorithm>
#include <cmath>

namespace quillon::spectrum {

float AnalyzerVoltsPerCount(const document::ChannelScale& scale) {
  // The difference is taken in 64-bit integers, so it cannot wrap before it becomes a double.
  const double span = static_cast<double>(std::int64_t{scale.fullScaleMax} - scale.fullScaleMin);
  return static_cast<float>(span / std::ldexp(1.0, scale.bits) *
                            std::pow(10.0, scale.exponentCode - 12));
}

ChannelSignal::ChannelSignal(const document::ChannelScale& scale, std::int32_t zeroLevel,
                             std::int32_t dcLevel, bool removeDc, std::uint32_t sampleCount)
    : samples_(scale.samples.data(), std::min<std::size_t>(sampleCount, scale.samples.size())),
      offset_(std::int64_t{zeroLevel} + (removeDc ? dcLevel : 0)),
      voltsPerCount_(AnalyzerVoltsPerCount(scale)) {}

}  // namespace quillon::spectrum
