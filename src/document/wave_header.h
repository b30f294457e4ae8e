#pragma once
// The RIFF header image the document keeps for its file format. The wave
// format record in it is the authoritative description of the sampling format.
#include <array>
#include <cstdint>

#include "platform/pcm_format.h"

namespace quillon::document {

using WaveFormat = platform::PcmFormat;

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

using platform::BytesPerSample;

}  // namespace quillon::document
