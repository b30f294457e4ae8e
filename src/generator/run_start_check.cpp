/*
 * Runs the pre-run checks in order, and a zero duration refuses the run before the multitone check
 * is reached.
 */
#include "generator/run_start_check.h"

#include <utility>

#include "generator/multitone_check.h"

namespace quillon::generator {

StartCheck CheckRunStart(GeneratorSettings& settings, const ToneConfiguration& tones) {
  if (settings.sweepDuration == 0) {
    settings.sweepDuration = 1;
    return {false, std::nullopt};
  }
  // A refusal always carries its message; falling through keeps the default go = true.
  if (auto message = MultitoneFrequencyError(settings, tones)) return {false, std::move(message)};
  return {};
}

}  // namespace quillon::generator
