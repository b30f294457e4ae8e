#pragma once
// The RIFF header image the document keeps for its file format. The wave
// format record in it is the authoritative description of the sampling format.
#include <array>
#include <cstdint>

namespace quillon::document {

struct WaveFormat {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSec = 44100;
  std::uint32_t avgBytesPerSec = 88200;
  std::uint16_t blockAlign = 2;  // channels × bytes per sample
  std::uint16_t bitsPerSample = 16;
  std::uint16_t extraSize = 0;
};

struct WaveHeader {
  std::array<char, 4> riffId{'R', 'I', 'F', 'F'};
  std::uint32_t riffSize = 0;
  std::array<char, 4> waveId{'W', 'A', 'V', 'E'};
  std::array<char, 4> fmtId{'f', 'm', 't', ' '};
  std::uint32_t fmtSize = 16;
  WaveFormat format;
  std::array<char, 4> dataId{'d', 'a', 't', 'a'};
  std::uint32_t dataSize = 0;
};

// Bytes one sample takes: 1 for 8 bits or fewer, 2 for 9 to 16.
constexpr int BytesPerSample(int bits) { return bits <= 8 ? 1 : 2; }

}  // namespace quillon::document
