#pragma once
// The sampling and trigger parameters as typed values: what the trigger and
// sampling toolbars stand for (panel/toolbar_parameters.h reads them there),
// taken by the document and the capture engine at every start.
#include <cstdint>

namespace quillon::panel {

// The longest record a document holds, in seconds; a file's longer record
// is cut to it.
inline constexpr float kMaxRecordSeconds = 500.0f;

// Which channels a record holds. WAV documents store the mask as a byte, and
// a foreign file may bring any byte (it loads with a warning): such a mask
// holds neither channel, whatever its bits.
enum class ChannelMask : std::uint8_t { A = 1, B = 2, AB = 3 };

constexpr bool HasA(ChannelMask mask) { return mask == ChannelMask::A || mask == ChannelMask::AB; }
constexpr bool HasB(ChannelMask mask) { return mask == ChannelMask::B || mask == ChannelMask::AB; }
// Both channels, as a two-channel PCM stream carries them.
constexpr bool IsStereo(ChannelMask mask) { return mask == ChannelMask::AB; }
constexpr std::uint8_t MaskByte(ChannelMask mask) { return static_cast<std::uint8_t>(mask); }

// The channels list: "A" records A alone, "A&B" both.
enum class ChannelsChoice { A = 0, AB = 1 };

constexpr ChannelMask MaskOf(ChannelsChoice channels) {
  return channels == ChannelsChoice::AB ? ChannelMask::AB : ChannelMask::A;
}

struct SamplingParameters {
  std::uint32_t samplesPerSecond = 44100;
  int resolution = 16;  // bits, 8 or 16
  ChannelsChoice channels = ChannelsChoice::A;
  std::uint32_t recordLength = 441;  // N, points per channel
};

enum class TriggerMode { None = 0, Repeat = 1, Single = 2 };
enum class TriggerSource { A = 0, B = 1 };
enum class TriggerEdge { Up = 0, Down = 1 };

struct TriggerParameters {
  TriggerMode mode = TriggerMode::Repeat;
  TriggerSource source = TriggerSource::A;
  TriggerEdge edge = TriggerEdge::Up;
  std::int32_t levelCounts = 0;
  std::int32_t delaySamples = 0;
  // A nonzero level has been typed since the document was created: the
  // oscilloscope shows the trigger markers only then.
  bool levelMarkerShown = false;
};

}  // namespace quillon::panel
