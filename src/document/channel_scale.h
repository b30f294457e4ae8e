#pragma once
// One channel of the record: its resolution, the voltages of the top and
// bottom counts, and its samples as unsigned offset-binary counts (8-bit data
// 0…255 with zero at 128, 16-bit data 0…65535 with zero at 32768).
#include <cstdint>
#include <vector>

namespace quillon::document {

struct ChannelScale {
  std::uint8_t bits = 16;
  std::int32_t fullScaleMax = 1;
  std::int32_t fullScaleMin = -1;
  std::uint8_t exponentCode = 12;
  std::vector<std::uint16_t> samples;

  // k = (max − min) × 10^(code − 12) / 2^bits volts per count (float).
  float VoltsPerCount() const;
  // z = integer part of 2^bits × (−min) / (max − min), in counts.
  std::int32_t ZeroLevel() const;
};

}  // namespace quillon::document
