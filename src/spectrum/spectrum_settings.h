#pragma once
// What one spectrum computation reads besides the record: the number of FFT
// points N, the window, the kind of analysis, which channels are on (a
// channel whose Y range is "Off" is neither computed nor searched for a
// peak) and whether each channel's DC level is removed first.
//
// The spectrum view asks for them through its own settings
// (AnalysisSettings in spectrum_view_settings.h). SettingsForNewDocument
// gives what a new or opened document starts with, for callers without a
// view: a channel is on when the record holds it (channelMask 1 and 3 hold
// A, 2 and 3 hold B), except that "CCR" puts its result on A and keeps B
// "Off"; "CCR" needs both channels and falls back to "AMS" without them.
// Every type but "AMS" runs without a window ("REC"). Averaging, which the
// user chooses for live records, applies to "AMS" only and starts Off.
#include <cstdint>

#include "panel/sampling_parameters.h"
#include "panel/spectrum_type.h"
#include "spectrum/spectrum_averaging.h"
#include "spectrum/window.h"

namespace quillon::spectrum {

using panel::SpectrumType;
using enum panel::SpectrumType;

// The FFT-points choices run from 128 to 32768 in powers of two.
inline constexpr int kMinPoints = 128;
inline constexpr int kMaxPoints = 32768;
inline constexpr int kDefaultPoints = 512;

bool IsValidPoints(int points);

struct SpectrumSettings {
  int points = kDefaultPoints;  // N
  int window = kRec;            // a WindowType
  SpectrumType type = kAms;
  bool channelAOn = true;
  bool channelBOn = false;
  bool removeDc = true;  // "Remove DC component in spectrum"
  SpectrumAveraging averaging = SpectrumAveraging::Off;

  bool operator==(const SpectrumSettings&) const = default;
};

// True when N is one of the choices, the type one of the four and the window
// one of the five.
bool IsValid(const SpectrumSettings& settings);

SpectrumSettings SettingsForNewDocument(SpectrumType type, panel::ChannelMask channelMask,
                                        int points, int window, bool removeDc);

}  // namespace quillon::spectrum
