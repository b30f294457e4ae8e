#pragma once
// One PCM sample in the simulated devices' common currency: a 16-bit signed
// value. 8-bit samples are unsigned bytes (128 silence) and convert by
// shifting, so 8 → 16 → 8 gives the same byte back.
#include <cstdint>

#include "platform/little_endian.h"

namespace quillon::platform::sim {

inline std::int16_t ReadSample(const std::uint8_t* at, int bits) {
  if (bits <= 8) return static_cast<std::int16_t>((at[0] - 128) * 256);
  return le::LoadS16(at);
}

inline void WriteSample(std::uint8_t* at, int bits, std::int16_t value) {
  if (bits <= 8) {
    at[0] = static_cast<std::uint8_t>((value >> 8) + 128);
    return;
  }
  le::StoreS16(at, value);
}

}  // namespace quillon::platform::sim
