#pragma once
// What the oscilloscope view keeps between paints: its point lists, scroll
// positions, the scales it copied from the toolbars, the plot geometry of the
// last layout, the cursors and the label state. Every part of the view
// (layout, traces, labels, cursors, scales) reads and writes this one record.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace quillon::scope {

enum ScopeType : int { kWaveform = 0, kSum = 1, kDifference = 2, kLissajous = 3 };

// A cursor placed by a tap. x and y are recomputed from t and v at every
// paint; in the Lissajous type t holds channel A's volts and v channel B's.
struct Cursor {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t channel = 0;  // 0 not set, 1 channel A, 2 channel B
  float t = 0;               // seconds (Lissajous: channel A volts)
  float v = 0;               // volts of the cursor's channel (Lissajous: channel B)
};

struct ScopeViewState {
  static constexpr int kDefaultCapacity = 8192;

  std::vector<platform::Point> pointsA;  // Lissajous: y holds the horizontal pixel
  std::vector<platform::Point> pointsB;
  int countA = 0;
  int countB = 0;
  int capacity = 0;  // points allocated in each array
  int decimate = 0;  // 1: the last point lists hold one point per pixel column

  int hPos = 0, aPos = 50, bPos = 50;
  int hMin = 0, aMin = 0, bMin = 0;
  int hMax = 10, aMax = 100, bMax = 100;

  int xLabelPrefix = 4, aLabelPrefix = 4, bLabelPrefix = 4;
  int xLabelSpan = 0, aLabelSpan = 0, bLabelSpan = 0;

  // Inclusive corners, as the view's arithmetic uses them: W = right − left + 1.
  platform::Rect clientRect;
  platform::Rect plotRect;

  int xMult = 1, aMult = 1, bMult = 1;            // 0 is Off
  std::uint16_t xCode = 0, aCode = 0, bCode = 0;  // range codes; 0 is Off
  int scopeType = kWaveform;

  Cursor cursor1;
  Cursor cursor2;
  int charHeight = 0;
  int charWidth = 0;
  int triggerX = 0;
  int statsMode = 0;      // 0 mean and RMS, 1 maximum and minimum
  int cursorChannel = 0;  // 0 taps place cursors on channel A, 1 on channel B

  bool layoutDirty = true;  // the next paint recomputes the layout
};

}  // namespace quillon::scope
