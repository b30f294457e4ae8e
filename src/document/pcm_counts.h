#pragma once
// PCM frames as the document keeps them: unsigned offset-binary counts per
// channel. An 8-bit sample is its byte (0 … 255), a 16-bit sample its signed
// value + 32768; with invert, 255 − x or 65535 − x.
#include <cstdint>
#include <span>

#include "document/wave_header.h"

namespace quillon::document {

// Converts the whole frames of bytes: channel A from the first sample of
// each frame into a, channel B from the second into b (two-channel formats
// only; b may be null to skip it). Returns the frames converted; a and b
// must have room for them.
std::size_t PcmToCounts(std::span<const std::uint8_t> bytes, const WaveFormat& format, bool invert,
                        std::uint16_t* a, std::uint16_t* b);

}  // namespace quillon::document
