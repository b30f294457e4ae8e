#pragma once
// A view state laid out as a paint would leave it: a 200 × 200 pixel plot at
// (40, 30)…(239, 229) with the recording canvas's 6 × 12 character cell, so
// that the centre row is 130 and one pixel is 1/100 of a channel's range.
#include "platform/sim/recording_canvas.h"
#include "scope/scope_view_state.h"

namespace quillon::scope::test {

inline constexpr std::uint16_t kTen_ms = 0x300A;
inline constexpr std::uint16_t kOne_ms = 0x3001;
inline constexpr std::uint16_t kPlusMinus1V = 0xC001;
inline constexpr std::uint16_t kPlusMinus500mV = 0xB1F4;

inline ScopeViewState SquarePlot() {
  ScopeViewState s;
  s.clientRect = {0, 0, 280, 260};
  s.plotRect = {40, 30, 239, 229};
  s.charWidth = 6;
  s.charHeight = 12;
  s.xCode = kTen_ms;
  s.aCode = kPlusMinus1V;
  s.bCode = kPlusMinus1V;
  return s;
}

inline platform::sim::RecordingCanvas Canvas() {
  return platform::sim::RecordingCanvas({280, 260});
}

}  // namespace quillon::scope::test
