#pragma once
// The trigger level and delay as the toolbar gives them (percent, −100 …
// 100) turned into what the search works in: counts of the sample values and
// a signed number of samples.
#include <cstdint>

namespace quillon::acquisition {

// 8 bits: percent × 1.27 + 128 (100 % → 255, 0 % → 128, −100 % → 1);
// 16 bits: percent × 327.67 + 32768 (100 % → 65535, −100 % → 1); truncated
// toward zero.
std::int32_t LevelCounts(float percent, int bits);

// percent × recordLength × 0.01, truncated toward zero; negative places the
// record before the trigger.
std::int32_t DelaySamples(float percent, std::uint32_t recordLength);

}  // namespace quillon::acquisition
