/*
 * Turns one channel's raw sample counts into volts and gives its full-scale peak, both from the
 * channel's scale in the record.
 */
#include "measure/channel_volts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "document/decimal_scale.h"

namespace quillon::measure {

std::vector<double> ChannelVolts(const document::WavRecord& record, MeasuredChannel channel) {
  const bool a = channel == MeasuredChannel::A;
  const document::ChannelScale& scale = a ? record.channelA : record.channelB;
  const std::int32_t zero = a ? record.zeroLevelA : record.zeroLevelB;
  const double voltsPerCount = scale.VoltsPerCount();
  // Takes the smaller length, so a buffer shorter than sampleCount is never read past its end.
  const std::size_t n = std::min<std::size_t>(record.sampleCount, scale.samples.size());
  std::vector<double> volts(n);
  for (std::size_t i = 0; i < n; ++i) {
    volts[i] =
        static_cast<double>(static_cast<std::int32_t>(scale.samples[i]) - zero) * voltsPerCount;
  }
  return volts;
}

double FullScalePeakVolts(const document::ChannelScale& scale) {
  // Done in double so half the span keeps its fraction: a maximum of 32767 and a minimum of −32768
  // give 32767.5.
  const double span = static_cast<double>(scale.fullScaleMax) - scale.fullScaleMin;
  return document::DecimalValue(span / 2, scale.exponentCode);
}

}  // namespace quillon::measure
