#pragma once
// Pink noise by summed rows: R rows of 24-bit random values, row z refreshed
// whenever the sample counter's lowest set bit is bit z (so each row at half
// the rate of the one before), plus one fresh white value per sample. The
// result lies in −1 … +1 with zero mean.
#include <array>
#include <cstdint>

#include "generator/random_source.h"

namespace quillon::generator {

inline constexpr int kPinkNoiseMaxRows = 30;

struct PinkNoise {
  std::array<std::int32_t, kPinkNoiseMaxRows> rows{};
  std::int32_t runningSum = 0;
  std::int32_t offset = 0;
  std::uint32_t index = 0;
  std::uint32_t mask = 0;
  float scalar = 0;
};

// rows: 1 … kPinkNoiseMaxRows; the synthesis uses 30.
void PinkNoiseInit(PinkNoise& noise, int rows);

// The next sample; draws one or two values from random.
float PinkNoiseNext(PinkNoise& noise, RandomSource& random);

}  // namespace quillon::generator
