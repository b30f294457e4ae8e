#pragma once
// What a buffer that was never synthesised plays: the mid level of its
// samples (byte 127 for 8 bits, the same level the synthesis writes for a
// silent channel; 0 for 16 bits).
#include <algorithm>
#include <cstdint>
#include <span>

#include "generator/output_format.h"

namespace quillon::generator {

inline void FillSilence(std::span<std::uint8_t> buffer, const OutputFormat& format) {
  std::fill(buffer.begin(), buffer.end(), format.bitsPerSample == 8 ? 127 : 0);
}

}  // namespace quillon::generator
