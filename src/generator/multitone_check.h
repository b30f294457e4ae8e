#pragma once
// The check a multitone signal passes before it is played or written to a
// file: no tone may lie above the sample rate.
#include <optional>
#include <string>

#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"

namespace quillon::generator {

// Only when channel A plays "MultiTones" without a sweep: the largest of 1
// and every tone frequency of list A and, in stereo, of list B. When it
// exceeds the sample rate, the message to show ("The multitone file
// contains fundamental frequency outside the range 1~44100 Hz" at 44100 Hz);
// nullopt otherwise.
std::optional<std::string> MultitoneFrequencyError(const GeneratorSettings& settings,
                                                   const ToneConfiguration& tones);

}  // namespace quillon::generator
