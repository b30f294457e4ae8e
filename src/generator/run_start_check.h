#pragma once
// The checks a run passes before anything is opened or allocated, the same
// for the sound output and for a file: a sweep duration of 0 is replaced by
// 1 and drops the run without a word (the dialog then shows the 1); a
// multitone signal with a tone above the sample rate is refused with its
// message.
#include <optional>
#include <string>

#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"

namespace quillon::generator {

struct StartCheck {
  bool go = true;
  std::optional<std::string> message;  // to show when the run is refused
};

// May set settings.sweepDuration to 1 (whether or not the sweep is on).
StartCheck CheckRunStart(GeneratorSettings& settings, const ToneConfiguration& tones);

}  // namespace quillon::generator
