/*
 * Implements the summed-row pink noise: Init sets every row to the mid value and derives the
 * offset and scale, and each Next call refreshes at most one row and adds one fresh white value.
 */
#include "generator/pink_noise.h"

#include <algorithm>
#include <bit>

namespace quillon::generator {

namespace {
constexpr std::int32_t kRandomBits = 16777215;  // 24 bits
constexpr std::int32_t kRowMidValue = 8388607;
}  // namespace

void PinkNoiseInit(PinkNoise& noise, int rows) {
  rows = std::clamp(rows, 1, kPinkNoiseMaxRows);
  // (R + 1) × 16777215 overflows 32 bits for R = 30, so form it wider.
  noise.offset = static_cast<std::int32_t>((static_cast<std::int64_t>(rows) + 1) * kRandomBits / 2);
  noise.scalar = 1.0f / static_cast<float>(noise.offset);
  noise.index = 0;
  // The counter wraps at 2^rows; at index 0 no row changes.
  noise.mask = (1u << rows) - 1u;
  noise.rows.fill(kRowMidValue);
  noise.runningSum = rows * kRowMidValue;
}

float PinkNoiseNext(PinkNoise& noise, RandomSource& random) {
  noise.index = (noise.index + 1) & noise.mask;
  if (noise.index != 0) {
    const int z = std::countr_zero(noise.index);
    const auto r = static_cast<std::int32_t>(NextRandom(random) & kRandomBits);
    noise.runningSum += r - noise.rows[z];
    noise.rows[z] = r;
  }
  const auto w = static_cast<std::int32_t>(NextRandom(random) & kRandomBits);
  // The offset is half the range of rows+1 values; e.g. 30 rows give 260046832.
  return static_cast<float>(w + noise.runningSum - noise.offset) * noise.scalar;
}

}  // namespace quillon::generator
