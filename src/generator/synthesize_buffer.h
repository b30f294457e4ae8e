#pragma once
// Turns the generator parameters into one buffer of PCM frames. Each channel
// (A, then B in stereo) is summed from its tones into the float accumulator,
// normalised to a peak of 1, scaled by the channel's amplitude and written as
// 8-bit unsigned (mid level 127) or 16-bit signed little-endian samples,
// channel A first in each frame. A run is ResetSynthesis followed by one
// SynthesizeBuffer per buffer, the caller adding one to bufferIndex after
// each; phases carry over, so buffer k + 1 continues where buffer k stopped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "generator/generator_context.h"
#include "generator/output_format.h"
#include "generator/synthesis_state.h"

namespace quillon::generator {

inline constexpr char kLibraryNotLoadedMessage[] = "Waveform Library File have not been loaded.";

// Starts a run: phases and bufferIndex to 0, and the accumulator sized for
// buffers of framesPerBuffer frames (the only allocation of a run).
void ResetSynthesis(SynthesisState& state, std::size_t framesPerBuffer);

// Fills every frame of buffer (its length a multiple of format.blockAlign).
// Channel A's waveform code decides the mode: codes 0 … 6 play one tone per
// channel and write it into slot 0 of context.tones (count B is 0 in mono);
// code 7 plays the tone lists as they are; code 8 plays the library. A
// waveform index outside the waveform list plays as "None". The amplitudes
// (mV) are scaled by the output calibration of context. Returns
// kLibraryNotLoadedMessage, with buffer untouched, when code 8 finds no
// library points; nullopt otherwise.
std::optional<std::string> SynthesizeBuffer(SynthesisState& state, const GeneratorContext& context,
                                            const OutputFormat& format,
                                            std::span<std::uint8_t> buffer);

}  // namespace quillon::generator
