#pragma once
// Normalisation and conversion of one channel: the accumulator is scaled so
// that its largest magnitude becomes 1 (an all-zero channel stays zero),
// multiplied by the channel's scale factor and truncated into its place in
// the interleaved frames: 8-bit bytes around 127, or 16-bit signed
// little-endian samples. Tones are converted in float, library waveforms in
// double. Amplitudes above the output maximum are not clipped; the stored
// value is the truncated one reduced to the sample's width.
#include <cstdint>
#include <span>

#include "generator/output_format.h"
#include "generator/synthesis_channel.h"

namespace quillon::generator {

enum class Precision { Float, Double };

// slot 0 is channel A, 1 channel B; buffer holds accumulator.size() frames.
void WriteChannel(std::span<const float> accumulator, const SynthesisChannel& channel,
                  Precision precision, const OutputFormat& format, int slot,
                  std::span<std::uint8_t> buffer);

}  // namespace quillon::generator
