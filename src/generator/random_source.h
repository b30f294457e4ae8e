#pragma once
// The generator's two random sources. RandomSource is the 32-bit linear
// congruential generator behind pink noise (NextRandom); UniformSource
// delivers the uniform integers 0 … 32767 that white noise draws. Each is a
// plain value owned by the synthesis state, so runs never share them.
#include <cstdint>

namespace quillon::generator {

struct RandomSource {
  std::uint32_t value = 22222;  // the starting value at program start
};

// value = value × 196314165 + 907633515 (mod 2^32); returns the new value.
constexpr std::uint32_t NextRandom(RandomSource& source) {
  source.value = source.value * 196314165u + 907633515u;
  return source.value;
}

// A small-C-library style generator: 15 uniform bits from the upper half of
// a 32-bit congruential state. Any uniform 0 … 32767 source serves white
// noise; this one is cheap and starts from any 32-bit value.
struct UniformSource {
  std::uint32_t state = 1;

  constexpr void Start(std::uint32_t startingValue) { state = startingValue; }
  constexpr int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
  }
};

}  // namespace quillon::generator
