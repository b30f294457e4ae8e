#pragma once
// The limits the function page keeps on the generator's frequencies,
// amplitudes and phase, with the messages a value outside them shows; shared
// by the generator dialog and the command line. (The sweep page's limits are
// in sweep_limits.h.)
#include <cstdint>
#include <string>

namespace quillon::generator {

inline constexpr char kPhaseMessage[] = "Please input a value within -180~180 Degree";

// A frequency within 1 … the integer half of the sample rate.
constexpr std::uint32_t MaxFrequency(std::uint32_t sampleRate) { return sampleRate / 2; }
constexpr bool FrequencyInRange(std::int64_t hz, std::uint32_t sampleRate) {
  return hz >= 1 && hz <= MaxFrequency(sampleRate);
}
// "Please input a value within 1~22050 Hz" at 44100 Hz.
std::string FrequencyMessage(std::uint32_t sampleRate);

// An amplitude within 1 … the output maximum (mV) of the generator's
// resolution, truncated to whole millivolts.
std::uint32_t MaxAmplitude(float outputMaxMillivolts);
bool AmplitudeInRange(std::int64_t millivolts, float outputMaxMillivolts);
// "Please input a value within 1~1000 mV" for an output maximum of 1000 mV.
std::string AmplitudeMessage(float outputMaxMillivolts);

constexpr bool PhaseInRange(std::int64_t degrees) { return degrees >= -180 && degrees <= 180; }

}  // namespace quillon::generator
