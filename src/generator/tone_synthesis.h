#pragma once
// Sums one channel's tone list into the accumulator, tone after tone, each
// weighted by its relative amplitude. Periodic tones continue the channel's
// one running phase (the first frame of a run is phase 0 for every tone);
// noise tones start their generator afresh from the calendar time. "None" (and
// a code outside the waveform list) clears what the tones before it added;
// "MultiTones" and "WFLibrary" inside a list add nothing.
#include <span>

#include "generator/synthesis_channel.h"
#include "generator/synthesis_state.h"
#include "generator/tone_configuration.h"

namespace quillon::generator {

// accumulator holds frame.frameCount elements; it is cleared first.
void SynthesizeTones(const ToneList& list, const SynthesisChannel& channel,
                     const SynthesisFrame& frame, SynthesisState& state,
                     std::span<float> accumulator);

}  // namespace quillon::generator
