#pragma once
// What the spectrum view keeps between paints: its settings and scroll
// positions, the plot geometry of the last layout, the trace point lists,
// the two cursors and the channel the next cursor tap goes to. Every part of
// the view (layout, traces, labels, readouts, cursors, settings) reads and
// writes this one record; the computed results live in SpectrumAnalysis.
#include <vector>

#include "platform/canvas.h"
#include "spectrum/spectrum_averaging.h"
#include "spectrum/spectrum_view_settings.h"

namespace quillon::spectrum {

enum class Channel { A, B };

// A cursor placed by a tap. It keeps values, not pixels: after scrolling,
// zooming or resizing it stays on the same frequency (or delay) and value.
struct SpectrumCursor {
  bool set = false;
  Channel channel = Channel::A;
  float x = 0;  // Hz ("AMS", "PHS") or seconds (correlations)
  float y = 0;  // the channel's unit; in dB mode 10^(L/20)/√2 for scale value L
  int px = 0;   // pixels, worked out from x and y at every paint
  int py = 0;
};

struct SpectrumViewState {
  static constexpr int kDefaultCapacity = 8192;

  SpectrumViewSettings settings;
  SpectrumScroll scroll;

  // Inclusive corners, as the view's arithmetic uses them: W = right − left + 1.
  platform::Rect clientRect;
  platform::Rect plotRect;
  int charWidth = 0;
  int charHeight = 0;

  std::vector<platform::Point> pointsA;
  std::vector<platform::Point> pointsB;
  int countA = 0;
  int countB = 0;
  int capacity = 0;        // points allocated in each array
  bool decimated = false;  // the last traces hold one point per pixel column

  SpectrumCursor cursor1;
  SpectrumCursor cursor2;
  Channel cursorChannel = Channel::A;  // where the next cursor tap goes

  // The user's averaging choice for live "AMS" records; kept in no file.
  SpectrumAveraging averaging = SpectrumAveraging::Off;

  bool layoutDirty = true;  // the next paint lays the view out again
};

}  // namespace quillon::spectrum
