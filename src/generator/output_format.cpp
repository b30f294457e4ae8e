/*
 * Turns the settings' index fields into the PCM format the output opens; a rate index outside the
 * list reads as 44100 Hz.
 */
#include "generator/output_format.h"

namespace quillon::generator {

std::uint32_t GeneratorSampleRate(const GeneratorSettings& settings) {
  const int index = settings.sampleRateIndex;
  return index >= 0 && index < static_cast<int>(kGeneratorSampleRates.size())
             ? kGeneratorSampleRates[static_cast<std::size_t>(index)]
             : 44100;
}

OutputFormat GeneratorOutputFormat(const GeneratorSettings& settings) {
  // channelsIndex 1 with resolutionIndex 0 gives stereo 8-bit; any other channel index gives mono.
  return platform::MakePcmFormat(settings.channelsIndex == 1 ? 2 : 1, GeneratorSampleRate(settings),
                                 settings.resolutionIndex == 0 ? 8 : 16);
}

}  // namespace quillon::generator
