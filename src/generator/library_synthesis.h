#pragma once
// The interpolating oscillator that plays one channel of a waveform library:
// it runs through the P points once per period at the channel's frequency
// (or the swept one, kept in double), interpolating linearly between
// neighbours and from the last point back to the first.
#include <cstddef>
#include <span>

#include "generator/synthesis_channel.h"

namespace quillon::generator {

// points holds pointCount ≥ 1 values; accumulator holds frame.frameCount
// elements and receives the waveform (no weighting, no phase offset).
void SynthesizeLibrary(std::span<const float> points, const SynthesisChannel& channel,
                       const SynthesisFrame& frame, std::span<float> accumulator);

}  // namespace quillon::generator
