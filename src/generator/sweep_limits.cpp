/*
 * Builds the sweep range message and clamps the four sweep frequencies in place, all from the same
 * half-rate limit.
 */
#include "generator/sweep_limits.h"

namespace quillon::generator {

std::string SweepFrequencyMessage(std::uint32_t sampleRate) {
  // At 48000 Hz this reads "Please input a value within 1~24000 Hz".
  return "Please input a value within 1~" + std::to_string(MaxSweepFrequency(sampleRate)) + " Hz";
}

void ClampSweepFrequencies(GeneratorSettings& settings, std::uint32_t sampleRate) {
  for (std::uint32_t* hz :
       {&settings.sweepStartA, &settings.sweepStartB, &settings.sweepEndA, &settings.sweepEndB}) {
    *hz = ClampSweepFrequency(*hz, sampleRate);
  }
}

}  // namespace quillon::generator
