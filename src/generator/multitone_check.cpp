/*
 * Rejects a multitone run whose highest tone frequency exceeds the sample rate, before it is
 * played or written.
 */
#include "generator/multitone_check.h"

#include <algorithm>

#include "generator/output_format.h"

namespace quillon::generator {
namespace {

std::uint32_t HighestFrequency(const ToneList& list, std::uint32_t highest) {
  // The count is clamped to 0 … kMaxTones, so a negative count reads no tones.
  const int count = std::clamp(list.count, 0, kMaxTones);
  for (int i = 0; i < count; ++i) {
    highest = std::max(highest, list.tones[static_cast<std::size_t>(i)].frequency);
  }
  return highest;
}

}  // namespace

std::optional<std::string> MultitoneFrequencyError(const GeneratorSettings& settings,
                                                   const ToneConfiguration& tones) {
  if (settings.waveformIndexA != kMultiTones || settings.sweepEnabled) return std::nullopt;
  std::uint32_t highest = HighestFrequency(tones.a, 1);
  if (settings.channelsIndex == 1) highest = HighestFrequency(tones.b, highest);
  const std::uint32_t rate = GeneratorSampleRate(settings);
  // The limit is the rate itself, not half of it: 30000 Hz passes at 44100 Hz, 50000 Hz does not.
  if (highest <= rate) return std::nullopt;
  return "The multitone file contains fundamental frequency outside the range 1~" +
         std::to_string(rate) + " Hz";
}

}  // namespace quillon::generator
