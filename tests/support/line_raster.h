#pragma once
// The pixels a chain of one-pixel lines lights, by Bresenham's rule with
// both end points drawn: a model of the canvas, so that two point lists can
// be compared by what they would draw.
#include <cstdlib>
#include <set>
#include <span>
#include <utility>

#include "platform/canvas.h"

namespace quillon::testing {

inline void RasterizeLine(platform::Point a, platform::Point b, std::set<std::pair<int, int>>& lit) {
  const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
  const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (platform::Point p = a;;) {
    lit.emplace(p.x, p.y);
    if (p == b) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

// MoveTo the first point, LineTo each following one.
inline std::set<std::pair<int, int>> RasterizeChain(std::span<const platform::Point> points) {
  std::set<std::pair<int, int>> lit;
  for (std::size_t i = 1; i < points.size(); ++i) RasterizeLine(points[i - 1], points[i], lit);
  return lit;
}

}  // namespace quillon::testing
