#pragma once
// The tone lists of a multitone signal: up to 32 tones per channel, each
// with its waveform, frequency and weight relative to the channel's other
// tones.
#include <array>
#include <cstdint>

namespace quillon::generator {

inline constexpr int kMaxTones = 32;

struct ToneEntry {
  int waveform = 0;             // a WaveformCode, 0 … 6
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
