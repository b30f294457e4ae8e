#pragma once
// The limits the sweep page keeps, shared by the generator dialog and the
// command line: start and end frequencies within 1 … half the sample rate,
// a duration within 1 … 2147483647 seconds.
#include <cstdint>
#include <string>

#include "generator/generator_settings.h"

namespace quillon::generator {

inline constexpr std::int64_t kMaxSweepDuration = 2147483647;
inline constexpr char kSweepDurationMessage[] = "Please enter an integer between 1 and 2147483647.";

// The integer half of the sample rate: the highest sweep frequency.
constexpr std::uint32_t MaxSweepFrequency(std::uint32_t sampleRate) { return sampleRate / 2; }

constexpr bool SweepFrequencyInRange(std::int64_t hz, std::uint32_t sampleRate) {
  return hz >= 1 && hz <= MaxSweepFrequency(sampleRate);
}

// 0 (or less) becomes 1, above the half rate becomes the half rate.
constexpr std::uint32_t ClampSweepFrequency(std::int64_t hz, std::uint32_t sampleRate) {
  if (hz < 1) return 1;
  if (hz > MaxSweepFrequency(sampleRate)) return MaxSweepFrequency(sampleRate);
  return static_cast<std::uint32_t>(hz);
}

// "Please input a value within 1~22050 Hz" at 44100 Hz.
std::string SweepFrequencyMessage(std::uint32_t sampleRate);

constexpr bool SweepDurationInRange(std::int64_t seconds) {
  return seconds >= 1 && seconds <= kMaxSweepDuration;
}

// 0 becomes 1; a value beyond a signed 32-bit integer becomes 2147483647.
constexpr std::uint32_t ClampSweepDuration(std::int64_t seconds) {
  if (seconds < 1) return 1;
  if (seconds > kMaxSweepDuration) return static_cast<std::uint32_t>(kMaxSweepDuration);
  return static_cast<std::uint32_t>(seconds);
}

// After a change of the generator's sample rate: brings all four sweep
// frequencies into range without a message.
void ClampSweepFrequencies(GeneratorSettings& settings, std::uint32_t sampleRate);

}  // namespace quillon::generator
