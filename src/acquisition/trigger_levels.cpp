#include "acquisition/trigger_levels.h"

namespace quillon::acquisition {

// The factors are double constants: in single precision −100 % of 16 bits
// would come out at 0.998 and truncate to 0 instead of the bottom count 1.
std::int32_t LevelCounts(float percent, int bits) {
  const double counts = bits <= 8 ? percent * 1.27 + 128.0 : percent * 327.67 + 32768.0;
  return static_cast<std::int32_t>(counts);
}

std::int32_t DelaySamples(float percent, std::uint32_t recordLength) {
  return static_cast<std::int32_t>(percent * static_cast<double>(recordLength) * 0.01);
}

}  // namespace quillon::acquisition
