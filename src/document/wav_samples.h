#pragma once
// Sample frames of a WAV file and the document's offset-binary counts. Up to
// 8 bits a sample is one unsigned byte, held as it is (zero at 128); from 9
// to 16 bits it is a signed 16-bit value, held as value + 32768. A frame is
// channel A's sample, then channel B's when there are two channels.
#include <cstdint>
#include <vector>

#include "document/byte_source.h"
#include "document/wave_header.h"

namespace quillon::document {

// Reads `frames` frames of the given format (1 or 2 channels, block
// alignment channels × bytes per sample) into a and b, which are first
// emptied and then hold `frames` counts each; b holds zeros for one channel.
// False when the source runs short.
bool ReadFrames(ByteSource& in, const WaveFormat& format, std::uint32_t frames,
                std::vector<std::uint16_t>& a, std::vector<std::uint16_t>& b);

// Writes `frames` frames of the given format to out (frames × block
// alignment bytes) from a and, for two channels, b.
void WriteFrames(const WaveFormat& format, std::uint32_t frames, const std::uint16_t* a,
                 const std::uint16_t* b, std::uint8_t* out);

}  // namespace quillon::document
