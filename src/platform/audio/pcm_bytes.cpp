/*
 * Copies PCM bytes: memcpy above 8 bits, otherwise an XOR with 0x80 per byte, so 0x80 becomes
 * 0x00.
 */
#include "platform/audio/pcm_bytes.h"

#include <cstring>

namespace quillon::platform::audio {

void CopyPcm(std::uint8_t* dst, const std::uint8_t* src, std::size_t bytes, int bitsPerSample) {
  if (bitsPerSample > 8) {
    std::memcpy(dst, src, bytes);
    return;
  }
  for (std::size_t i = 0; i < bytes; ++i) dst[i] = static_cast<std::uint8_t>(src[i] ^ 0x80u);
}

}  // namespace quillon::platform::audio
