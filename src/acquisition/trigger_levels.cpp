#include "acquisition/trigger_levels.h"

namespace quillon::acquisition {

std::int32_t LevelCounts(float percent, int bits) {
  const float counts = bits <= 8 ? percent * 1.27f + 128.0f : percent * 327.67f + 32768.0f;
  return static_cast<std::int32_t>(counts);
}

std::int32_t DelaySamples(float percent, std::uint32_t recordLength) {
  return static_cast<std::int32_t>(percent * static_cast<float>(recordLength) * 0.01f);
}

}  // namespace quillon::acquisition
