#pragma once
// One channel of the record as the analyzer reads it: each count less the
// channel's offset (its zero level, plus its DC level in whole counts when DC
// is removed), times the analyzer's volts per count. The analyzer keeps its
// own scale, rounded once from double, rather than the oscilloscope's float
// one: the last bit of every spectrum follows from it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "document/channel_scale.h"

namespace quillon::spectrum {

// float((max − min) / 2^bits × 10^(exponentCode − 12)), all in double.
float AnalyzerVoltsPerCount(const document::ChannelScale& scale);

class ChannelSignal {
 public:
  // Reads sampleCount samples, or fewer when a damaged record's buffer holds
  // fewer.
  ChannelSignal(const document::ChannelScale& scale, std::int32_t zeroLevel, std::int32_t dcLevel,
                bool removeDc, std::uint32_t sampleCount);

  std::size_t Count() const { return samples_.size(); }

  // float(sample − offset) · s: the difference in integers.
  float operator[](std::size_t i) const {
    return static_cast<float>(std::int64_t{samples_[i]} - offset_) * voltsPerCount_;
  }

 private:
  std::span<const std::uint16_t> samples_;
  std::int64_t offset_;
  float voltsPerCount_;
};

}  // namespace quillon::spectrum
