#pragma once
// What the spectrum analyzer pane shows and how, as the view owns it: the
// analysis type, the X range and its zoom, each channel's Y range and zoom,
// the FFT points and the window, and the three axis options of "AMS". The
// toolbars only show and edit these; the view copies them from its lists
// through the value tables, never from a list's text.
#include "panel/range_code.h"
#include "spectrum/spectrum_settings.h"
#include "spectrum/window.h"

namespace quillon::spectrum {

struct SpectrumViewSettings {
  SpectrumType type = kAms;
  // Spectra: a frequency range (Hz); correlations: a ± delay range (s).
  panel::RangeCode xCode = 0;
  int xMult = 1;  // M_x: 1, 2, 5 … 1000
  // Volts ("AMS"), "1" ("AMS" normalised), ±180 degrees ("PHS") or ±1
  // (correlations); 0 is Off.
  panel::RangeCode aCode = 0;
  panel::RangeCode bCode = 0;
  int aMult = 0;  // 0 Off, 1, 2, 5, 10
  int bMult = 0;
  int points = kDefaultPoints;  // N
  WindowType window = kRec;
  bool logX = false;       // "AMS": logarithmic frequency axis
  bool dbY = false;        // "AMS": levels in dB
  bool normalized = true;  // "AMS": relative to each channel's peak

  bool operator==(const SpectrumViewSettings&) const = default;
};

// Where the view's three scroll bars stand. The horizontal range is
// 0 … (M_x − 1) × 100 (0 … 10 at x1); a vertical range is 0 … (M + 1) × 100
// with M the channel's multiplier (Off counts 0), centred at half of it.
struct SpectrumScroll {
  int xPos = 0;
  int xMax = 10;
  int aPos = 50;
  int aMax = 100;
  int bPos = 50;
  int bMax = 100;
};

// The computation these settings ask for: a channel is computed while its
// range is on (B never under "CCR", whose result is A's), and every type
// but "AMS" runs without a window.
SpectrumSettings AnalysisSettings(const SpectrumViewSettings& view, bool removeDc);

bool IsLogX(const SpectrumViewSettings& view);        // "AMS" on a logarithmic axis
bool IsDb(const SpectrumViewSettings& view);          // "AMS" in dB
bool IsNormalized(const SpectrumViewSettings& view);  // "AMS" normalised

}  // namespace quillon::spectrum
