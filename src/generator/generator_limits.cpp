/*
 * Range checks and warning messages for the typed frequencies and amplitudes.
 */
#include "generator/generator_limits.h"

#include <cmath>

namespace quillon::generator {

std::string FrequencyMessage(std::uint32_t sampleRate) {
  return "Please input a value within 1~" + std::to_string(MaxFrequency(sampleRate)) + " Hz";
}

std::uint32_t MaxAmplitude(float outputMaxMillivolts) {
  // A calibration below 1 mV (or no number) leaves no amplitude to choose.
  if (!(outputMaxMillivolts >= 1.0f) || !std::isfinite(outputMaxMillivolts)) return 0;
  // Floats this large round to 2^32 or more, which the cast could not hold, so they clamp to the
  // 32-bit maximum.
  if (outputMaxMillivolts >= 4294967295.0f) return 4294967295u;
  // Truncates: an output maximum of 999.9 mV allows at most 999 mV.
  return static_cast<std::uint32_t>(outputMaxMillivolts);
}

bool AmplitudeInRange(std::int64_t millivolts, float outputMaxMillivolts) {
  return millivolts >= 1 && millivolts <= MaxAmplitude(outputMaxMillivolts);
}

std::string AmplitudeMessage(float outputMaxMillivolts) {
  return "Please input a value within 1~" + std::to_string(MaxAmplitude(outputMaxMillivolts)) +
         " mV";
}

}  // namespace quillon::generator
