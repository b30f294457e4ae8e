/*
 * Converts between record values and pixels for the current scales. The constructor caches the
 * plot's width and height, the time across the screen and the horizontal scroll offset. It keeps
 * only a reference to the state, so channel scales and scroll positions are read live on each
 * call, while a change of plotRect or of the X scale needs a new mapping, and the mapping must not
 * outlive the state. Forward maps add 0.00001 before truncating toward zero; inverse maps return
 * float and neither round nor truncate.
 */
#include "scope/scope_mapping.h"

#include "panel/range_code.h"

namespace quillon::scope {
namespace {

// A multiplier of 0 is treated as x1 so the scale divisions never divide by zero.
int NonZero(int multiplier) { return multiplier == 0 ? 1 : multiplier; }

}  // namespace

double RangeValue(std::uint16_t code) { return panel::RangeValue(code); }

ScopeMapping::ScopeMapping(const ScopeViewState& state) : s_(state) {
  const platform::Rect& r = state.plotRect;
  // Corners are inclusive: left 10 and right 609 give a width of 600.
  w_ = r.right - r.left + 1;
  h_ = r.bottom - r.top + 1;
  rx_ = static_cast<float>(RangeValue(state.xCode));
  // A symmetric code doubles the seconds across the screen.
  if (panel::IsSymmetric(state.xCode)) rx_ *= 2;
  // off = hPos / hMax × (xMult − 1) × W: hPos 150, hMax 300 (xMult 4) and W 600 give 0.5 × 3 × 600
  // = 900 pixels scrolled.
  if (state.xMult > 1 && state.hMax != 0) {
    off_ = static_cast<float>(state.hPos) / static_cast<float>(state.hMax) *
           static_cast<float>(state.xMult - 1) * static_cast<float>(w_);
  }
}

// Twice the range spread over the extent, divided by the multiplier: range 5 V, multiplier 1 and
// height 500 give 0.02 V per pixel. In Lissajous channel A uses the width instead.
float ScopeMapping::VoltsPerPixel(int channel) const {
  const bool horizontalA = s_.scopeType == kLissajous && channel == 1;
  const std::uint16_t code = channel == 1 ? s_.aCode : s_.bCode;
  const int m = NonZero(channel == 1 ? s_.aMult : s_.bMult);
  const float extent = static_cast<float>(horizontalA ? w_ : h_);
  return static_cast<float>(2 * RangeValue(code)) / static_cast<float>(m) / extent;
}

float ScopeMapping::Origin(int channel) const {
  const bool horizontalA = s_.scopeType == kLissajous && channel == 1;
  const int m = channel == 1 ? s_.aMult : s_.bMult;
  const int pos = channel == 1 ? s_.aPos : s_.bPos;
  const int max = channel == 1 ? s_.aMax : s_.bMax;
  const int start = horizontalA ? s_.plotRect.left : s_.plotRect.top;
  const int extent = horizontalA ? w_ : h_;
  // The screen's middle in whole pixels, then the scroll position as a
  // fraction of the (m + 1) screens the channel can move through.
  const float scroll = max == 0 ? 0.0f
                                : static_cast<float>(pos - max / 2) / static_cast<float>(max) *
                                      static_cast<float>(m + 1) * static_cast<float>(extent);
  // Unlike VoltsPerPixel, the multiplier here is used as stored, 0 included. With top 20, height
  // 500, max 200 and multiplier 1, pos 100 gives 270 and pos 150 gives 270 − 0.25 × 2 × 500 = 20.
  return static_cast<float>(start + extent / 2) - scroll;
}

// In Lissajous t is channel A's volts, mapped onto columns through channel A's origin and scale.
int ScopeMapping::TimeToX(float t) const {
  if (s_.scopeType == kLissajous)
    return plot::TruncateToInt(Origin(1) + t / VoltsPerPixel(1) + 0.00001f);
  // Seconds per pixel = Rx / xMult / W: Rx 0.01, xMult 2 and W 500 give 0.00001, so t = 0.003
  // lands 300 pixels right of left, less the scroll offset.
  const float secondsPerPixel =
      rx_ / static_cast<float>(NonZero(s_.xMult)) / static_cast<float>(w_);
  return plot::TruncateToInt(static_cast<float>(s_.plotRect.left) + t / secondsPerPixel + 0.00001f -
                             off_);
}

// The inverse of TimeToX without the epsilon or truncation, so a round trip can differ by the
// truncated fraction.
float ScopeMapping::XToTime(int x) const {
  if (s_.scopeType == kLissajous) return (static_cast<float>(x) - Origin(1)) * VoltsPerPixel(1);
  const float secondsPerPixel =
      rx_ / static_cast<float>(NonZero(s_.xMult)) / static_cast<float>(w_);
  return (static_cast<float>(x - s_.plotRect.left) + off_) * secondsPerPixel;
}

int ScopeMapping::VoltsToY(int channel, float v) const {
  // Lissajous always puts channel B on the vertical axis, whatever channel is asked for.
  if (s_.scopeType == kLissajous) channel = 2;
  return plot::TruncateToInt(Origin(channel) - v / VoltsPerPixel(channel) + 0.00001f);
}

float ScopeMapping::YToVolts(int channel, int y) const {
  if (s_.scopeType == kLissajous) channel = 2;
  return (Origin(channel) - static_cast<float>(y)) * VoltsPerPixel(channel);
}

}  // namespace quillon::scope
