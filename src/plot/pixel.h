#pragma once
// Pixel coordinates from the views' float arithmetic.

namespace quillon::plot {

// Truncation toward zero into a pixel coordinate. Values beyond ±10^9
// (and NaN, from a scale that is Off) are pinned there instead of being
// undefined, so nothing drawn far off screen can overflow.
inline int TruncateToInt(float v) {
  constexpr float kLimit = 1.0e9f;
  if (!(v > -kLimit)) return -1000000000;
  if (v > kLimit) return 1000000000;
  return static_cast<int>(v);
}

}  // namespace quillon::plot
