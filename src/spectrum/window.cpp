/*
 * Computes per-sample window weights and the factor that rescales a windowed spectrum's power; any
 * type outside kTri..kBla is treated as the rectangular window.
 */
#include "spectrum/window.h"

#include <cmath>
#include <cstdlib>

#include "spectrum/fft.h"

namespace quillon::spectrum {
namespace {

bool IsRectangular(int type) { return type < kTri || type > kBla; }

}  // namespace

float WindowWeight(int type, int j, int halfWidth, int period) {
  if (IsRectangular(type)) return 1.0f;
  if (type == kTri) {
    // A one-sample block has a triangle of half-width 0: the lone sample is
    // its peak (the formula would divide 0 by 0).
    if (halfWidth == 0) return j == 0 ? 1.0f : 0.0f;
    // Distance from the peak at j = halfWidth, scaled to 0..1: with halfWidth 4, j = 2 gives q =
    // 0.5 and a weight of 0.5.
    const float q = static_cast<float>(std::abs(j - halfWidth)) / static_cast<float>(halfWidth);
    return static_cast<float>(1.0 - static_cast<double>(q));
  }
  const float pi = Pi();
  const float a = static_cast<float>(2 * j) * pi / static_cast<float>(period);
  const double c = std::cos(static_cast<double>(a));
  switch (type) {
    case kHan: return static_cast<float>(0.5 - 0.5 * c);
    case kHam: return static_cast<float>(0.54 - 0.46 * c);
    // Only kBla reaches here, since kTri and the rectangular types returned earlier; its second
    // cosine runs at twice the angle.
    default: {
      const float a2 = static_cast<float>(2 * j) * pi * 2.0f / static_cast<float>(period);
      return static_cast<float>(0.42 - 0.5 * c + 0.08 * std::cos(static_cast<double>(a2)));
    }
  }
}

float CorrectionFactor(int type, bool framed, int count, int n, float sumOfSquares) {
  if (IsRectangular(type)) {
    if (framed) return 1.0f;
    // After zero padding, only count of the n points carry data: 512 of 1024 gives sqrt(0.5) ≈
    // 0.707.
    const float share = static_cast<float>(count) / static_cast<float>(n);
    return static_cast<float>(std::sqrt(static_cast<double>(share)));
  }
  return static_cast<float>(std::sqrt(static_cast<double>(sumOfSquares / static_cast<float>(n))));
}

}  // namespace quillon::spectrum
