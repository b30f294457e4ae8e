#pragma once
// The tone lists of a multitone signal: up to 32 tones per channel, each
// with its waveform, frequency and weight relative to the channel's other
// tones.
#include <array>
#include <cstdint>

namespace quillon::generator {

inline constexpr int kMaxTones = 32;

struct ToneEntry {
  // A WaveformCode; lists read from files may also hold −1 (a label the
  // program does not know), 7 or 8, which all play as silence.
  int waveform = 0;
  std::uint32_t frequency = 0;  // Hz
  float relativeAmplitude = 0;
};

struct ToneList {
  std::array<ToneEntry, kMaxTones> tones{};
  int count = 0;
};

struct ToneConfiguration {
  ToneList a;
  ToneList b;
};

}  // namespace quillon::generator
