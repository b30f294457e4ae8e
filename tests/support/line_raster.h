#pragma once
// The pixels a chain of one-pixel lines lights on the program's canvas
// (platform/line_pixels.h), so that two point lists can be compared by what
// they would draw on screen.
#include <set>
#include <span>
#include <utility>

#include "platform/line_pixels.h"

namespace quillon::testing {

// MoveTo the first point, LineTo each following one.
inline std::set<std::pair<int, int>> RasterizeChain(std::span<const platform::Point> points) {
  constexpr int kFar = 1 << 28;
  std::set<std::pair<int, int>> lit;
  for (std::size_t i = 1; i < points.size(); ++i) {
    platform::ForEachLinePixel(points[i - 1], points[i], {-kFar, -kFar, kFar, kFar},
                               [&](int x, int y) { lit.emplace(x, y); });
  }
  return lit;
}

}  // namespace quillon::testing
