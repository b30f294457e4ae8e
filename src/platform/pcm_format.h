#pragma once
// The PCM format record every sound path shares: the document's wave
// format, the generator's output format and the sound devices' format.
// Samples are interleaved per frame, channel A first; 8-bit samples are
// unsigned bytes (silence 128), 16-bit samples signed little-endian.
#include <cstdint>

namespace quillon::platform {

struct PcmFormat {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSec = 44100;
  std::uint32_t avgBytesPerSec = 88200;
  std::uint16_t blockAlign = 2;  // channels × bytes per sample
  std::uint16_t bitsPerSample = 16;
  std::uint16_t extraSize = 0;

  friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

// Bytes one sample takes: 1 for 8 bits or fewer, 2 for 9 to 16.
constexpr int BytesPerSample(int bits) { return bits <= 8 ? 1 : 2; }

// A PCM format with block alignment and byte rate derived from the rest.
constexpr PcmFormat MakePcmFormat(int channels, std::uint32_t samplesPerSec, int bits) {
  PcmFormat f;
  f.channels = static_cast<std::uint16_t>(channels);
  f.samplesPerSec = samplesPerSec;
  f.bitsPerSample = static_cast<std::uint16_t>(bits);
  f.blockAlign = static_cast<std::uint16_t>(channels * BytesPerSample(bits));
  f.avgBytesPerSec = samplesPerSec * f.blockAlign;
  return f;
}

}  // namespace quillon::platform
