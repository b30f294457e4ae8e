#include "generator/output_format.h"

namespace quillon::generator {

std::uint32_t GeneratorSampleRate(const GeneratorSettings& settings) {
  const int index = settings.sampleRateIndex;
  return index >= 0 && index < static_cast<int>(kGeneratorSampleRates.size())
             ? kGeneratorSampleRates[static_cast<std::size_t>(index)]
             : 44100;
}

OutputFormat GeneratorOutputFormat(const GeneratorSettings& settings) {
  OutputFormat format;
  format.channels = settings.channelsIndex == 1 ? 2 : 1;
  format.samplesPerSec = GeneratorSampleRate(settings);
  format.bitsPerSample = settings.resolutionIndex == 0 ? 8 : 16;
  format.blockAlign = static_cast<std::uint16_t>(format.channels * (format.bitsPerSample / 8));
  format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
  return format;
}

}  // namespace quillon::generator
