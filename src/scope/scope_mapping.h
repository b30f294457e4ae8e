#pragma once
// The mappings between record values and pixels for the current layout and
// scales: time to column and back, volts to row and back per channel. In the
// Lissajous type the horizontal axis carries channel A (TimeToX/XToTime are
// channel A's volts) and the vertical axis channel B. Single precision,
// powers of ten in double, truncation toward zero.
#include <cstdint>

#include "plot/pixel.h"
#include "scope/scope_view_state.h"

namespace quillon::scope {

// value(code) of a range code in volts or seconds (0 for Off).
double RangeValue(std::uint16_t code);

class ScopeMapping {
 public:
  explicit ScopeMapping(const ScopeViewState& state);

  int TimeToX(float t) const;
  float XToTime(int x) const;
  // channel: 1 A, 2 B.
  int VoltsToY(int channel, float v) const;
  float YToVolts(int channel, int y) const;

  int Width() const { return w_; }       // W = right − left + 1
  int Height() const { return h_; }      // H = bottom − top + 1
  float Offset() const { return off_; }  // off: pixels the view is scrolled right
  float RangeX() const { return rx_; }   // Rx: seconds across the screen at x1
  // Volts per pixel and the origin (row, or column for channel A in
  // Lissajous) of a channel.
  float VoltsPerPixel(int channel) const;
  float Origin(int channel) const;

 private:
  const ScopeViewState& s_;
  int w_ = 1;
  int h_ = 1;
  float rx_ = 0;
  float off_ = 0;
};

}  // namespace quillon::scope
