#pragma once
// The generator's waveform list: the label of every WaveformCode, exactly as
// the dialog shows it and tone configuration files spell it.
#include <array>
#include <string_view>

#include "generator/generator_settings.h"

namespace quillon::generator {

inline constexpr std::array<std::string_view, 9> kWaveformLabels = {
    "None",       "Sine",      "Square",     "Triangle",  "SawTooth",
    "WhiteNoise", "PinkNoise", "MultiTones", "WFLibrary",
};

// The code of a tone whose label names no waveform. The tone keeps its place
// in its list, and every user of a tone list plays any code outside
// kSine … kPinkNoise as silence, exactly like kNone.
inline constexpr int kUnknownWaveform = -1;

// The code whose label equals label exactly (case and all), or kUnknownWaveform.
constexpr int WaveformCodeOfLabel(std::string_view label) {
  for (std::size_t code = 0; code < kWaveformLabels.size(); ++code) {
    if (kWaveformLabels[code] == label) return static_cast<int>(code);
  }
  return kUnknownWaveform;
}

// The label of a code; "None" for a code outside the list, so that a tone
// that plays as silence is also written as silence.
constexpr std::string_view WaveformLabel(int code) {
  return code >= 0 && code < static_cast<int>(kWaveformLabels.size()) ? kWaveformLabels[code]
                                                                      : kWaveformLabels[kNone];
}

}  // namespace quillon::generator
