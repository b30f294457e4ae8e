#pragma once
// Which pixels a one-pixel line from a to b lights: one pixel for every step
// along the longer axis, both ends included, the other coordinate rounded
// half away from a. Only the pixels inside clip are visited, however long
// the line: a trace point thousands of rows off the plot costs nothing
// beyond the plot's own rows.
//
// The rule depends on the end points alone, so a chain of lines through the
// same points always lights the same pixels, and a vertical line lights
// every row between its ends.
//
// The pixels come as runs: straight pieces along the longer axis (a steep
// line from one column to the next is two vertical runs), so that drawing
// costs one store a pixel.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/canvas.h"

namespace quillon::platform {

// Calls run(start, length, vertical, direction) for each piece of the line
// inside clip (left <= x < right, top <= y < bottom): length pixels from
// start, along y when vertical and along x otherwise, in steps of direction
// (+1 or −1).
template <typename Run>
void ForEachLineRun(Point a, Point b, const Rect& clip, Run run) {
  const std::int64_t dx = std::llabs(static_cast<std::int64_t>(b.x) - a.x);
  const std::int64_t dy = std::llabs(static_cast<std::int64_t>(b.y) - a.y);
  const bool xMajor = dx >= dy;
  const std::int64_t major = xMajor ? dx : dy;
  const std::int64_t minor = xMajor ? dy : dx;
  const int majorStep = (xMajor ? b.x < a.x : b.y < a.y) ? -1 : 1;
  const int minorStep = (xMajor ? b.y < a.y : b.x < a.x) ? -1 : 1;
  const std::int64_t majorStart = xMajor ? a.x : a.y;
  const std::int64_t minorStart = xMajor ? a.y : a.x;
  const std::int64_t majorLow = xMajor ? clip.left : clip.top;
  const std::int64_t majorHigh = (xMajor ? clip.right : clip.bottom) - 1;
  const std::int64_t minorLow = xMajor ? clip.top : clip.left;
  const std::int64_t minorHigh = (xMajor ? clip.bottom : clip.right) - 1;

  // The steps k whose major coordinate majorStart + majorStep·k is inside.
  std::int64_t k = 0, last = major;
  if (majorStep > 0) {
    k = std::max<std::int64_t>(k, majorLow - majorStart);
    last = std::min<std::int64_t>(last, majorHigh - majorStart);
  } else {
    k = std::max<std::int64_t>(k, majorStart - majorHigh);
    last = std::min<std::int64_t>(last, majorStart - majorLow);
  }
  if (k > last) return;

  // The minor offset at step k is q = floor((2·k·minor + major) / (2·major)),
  // kept as a quotient and a remainder. It stays for as many steps as the
  // remainder needs to reach the denominator: that is one run.
  const std::int64_t den = 2 * std::max<std::int64_t>(major, 1);
  const std::int64_t num = 2 * k * minor + major;
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  while (k <= last) {
    std::int64_t length = last - k + 1;
    if (minor != 0) length = std::min(length, (den - r + 2 * minor - 1) / (2 * minor));
    const std::int64_t m = minorStart + minorStep * q;
    if (m >= minorLow && m <= minorHigh) {
      const auto M = static_cast<int>(majorStart + majorStep * k);
      const Point start = xMajor ? Point{M, static_cast<int>(m)} : Point{static_cast<int>(m), M};
      run(start, static_cast<int>(length), !xMajor, majorStep);
    }
    k += length;
    r += length * 2 * minor - den;
    ++q;
  }
}

// The same line pixel by pixel: plot(x, y) for each.
template <typename Plot>
void ForEachLinePixel(Point a, Point b, const Rect& clip, Plot plot) {
  ForEachLineRun(a, b, clip, [&](Point start, int length, bool vertical, int direction) {
    for (int i = 0; i < length; ++i) {
      plot(start.x + (vertical ? 0 : direction * i), start.y + (vertical ? direction * i : 0));
    }
  });
}

}  // namespace quillon::platform
