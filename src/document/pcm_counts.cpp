#include "document/pcm_counts.h"

#include "platform/little_endian.h"

namespace quillon::document {

std::size_t PcmToCounts(std::span<const std::uint8_t> bytes, const WaveFormat& format, bool invert,
                        std::uint16_t* a, std::uint16_t* b) {
  const std::size_t frameBytes = format.blockAlign;
  if (frameBytes == 0) return 0;
  const std::size_t frames = bytes.size() / frameBytes;
  const bool wide = BytesPerSample(format.bitsPerSample) == 2;
  const bool stereo = format.channels == 2 && b != nullptr;
  // XOR turns a raw sample into its count: flipping a 16-bit sample's top
  // bit adds 32768; inverting flips the others as well.
  const std::uint16_t mask = wide ? (invert ? 0x7FFF : 0x8000) : (invert ? 0xFF : 0);
  const std::uint8_t* p = bytes.data();
  for (std::size_t f = 0; f < frames; ++f, p += frameBytes) {
    if (wide) {
      a[f] = static_cast<std::uint16_t>(platform::le::Load16(p) ^ mask);
      if (stereo) b[f] = static_cast<std::uint16_t>(platform::le::Load16(p + 2) ^ mask);
    } else {
      a[f] = static_cast<std::uint16_t>(p[0] ^ mask);
      if (stereo) b[f] = static_cast<std::uint16_t>(p[1] ^ mask);
    }
  }
  return frames;
}

}  // namespace quillon::document
