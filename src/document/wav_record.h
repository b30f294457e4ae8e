#pragma once
// WavRecord: one measurement record as a WAV document file carries it, apart
// from the live document: the sampling format, channel mask, sample interval,
// channel scales with their samples, zero levels, notes and format version.
// The reader fills a fresh one and the document adopts it in one step; the
// writer encodes one. Samples are offset-binary counts as the document holds
// them, both channel buffers sized for sampleCount.
#include <array>
#include <cstdint>
#include <string>

#include "document/channel_scale.h"
#include "document/wave_header.h"
#include "panel/sampling_parameters.h"

namespace quillon::document {

struct WavRecord {
  panel::ChannelMask channelMask = panel::ChannelMask::A;
  std::uint16_t intervalMantissa = 0;
  std::uint8_t intervalCode = 12;  // interval = mantissa × 10^(code − 12) s
  std::uint32_t sampleCount = 0;   // frames held
  ChannelScale channelA;
  ChannelScale channelB;
  std::int32_t zeroLevelA = 0;  // counts
  std::int32_t zeroLevelB = 0;
  WaveHeader waveHeader;  // its format record describes the samples
  std::string notes;      // at most 1023 bytes, no zero byte
  std::array<char, 4> formatVersion{'0', '1', '.', '0'};
  float recordDuration = 0;  // seconds: sampleCount × the interval of the file's rate
};

// Equal in every field, samples included.
bool operator==(const WavRecord& a, const WavRecord& b);

}  // namespace quillon::document
