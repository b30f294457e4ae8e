#pragma once
// What the analyzer computes, written from the definitions in double
// precision with a plain DFT and plain correlation sums, to check its float
// results against. The framing rule is the analyzer's: a record longer than
// a block of L samples is cut into count / L frames whose results are
// averaged; a shorter one is a single block zero-padded to N.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "spectrum/spectrum_test_record.h"

namespace quillon::spectrum::fixtures {

// The window weights of one block of `length` samples.
inline std::vector<double> OracleWindow(int type, int length, int halfWidth, int period) {
  std::vector<double> w(static_cast<std::size_t>(length), 1.0);
  for (int j = 0; j < length; ++j) {
    const double a = 2.0 * kPi * j / period;
    double v = 1.0;
    if (type == 1) v = 1.0 - std::abs(j - halfWidth) / static_cast<double>(halfWidth);
    if (type == 2) v = 0.5 - 0.5 * std::cos(a);
    if (type == 3) v = 0.54 - 0.46 * std::cos(a);
    if (type == 4) v = 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2.0 * a);
    w[static_cast<std::size_t>(j)] = v;
  }
  return w;
}

// Frames of a record: their count, their length and whether it is framed.
struct OracleFrames {
  std::size_t frames, length;
  bool framed;
};
inline OracleFrames Frame(std::size_t count, std::size_t blockLength) {
  if (count > blockLength) return {count / blockLength, blockLength, true};
  return {1, count, false};
}

// RMS volts of bins 0 .. N/2 under a window, averaged over frames.
inline std::vector<double> OracleAmplitude(const std::vector<double>& x, int n, int window) {
  const OracleFrames f = Frame(x.size(), static_cast<std::size_t>(n));
  const int length = static_cast<int>(f.length);
  const std::vector<double> w = OracleWindow(window, length, length / 2, f.framed ? n : length);
  double power = 0;
  for (const double v : w) power += v * v;
  const double e = window == 0 ? std::sqrt(static_cast<double>(length) / n) : std::sqrt(power / n);
  std::vector<double> r(static_cast<std::size_t>(n / 2 + 1), 0.0);
  for (std::size_t frame = 0; frame < f.frames; ++frame) {
    for (int k = 0; k <= n / 2; ++k) {
      double re = 0, im = 0;
      for (int t = 0; t < length; ++t) {
        const double v =
            x[frame * f.length + static_cast<std::size_t>(t)] * w[static_cast<std::size_t>(t)];
        const double angle = 2.0 * kPi * static_cast<double>((static_cast<long>(k) * t) % n) / n;
        re += v * std::cos(angle);
        im -= v * std::sin(angle);
      }
      const double both = k == 0 || k == n / 2 ? 1.0 : 2.0;
      r[static_cast<std::size_t>(k)] += std::sqrt(both * (re * re + im * im)) / n / e / f.frames;
    }
  }
  return r;
}

// Σ a[t]·b[t+m] / sqrt(Σa²·Σb²) for lags −(N/2 − 1) .. N/2 − 1 at indices
// 0 .. N − 2, averaged over frames of N/2 samples.
inline std::vector<double> OracleCorrelation(const std::vector<double>& a,
                                             const std::vector<double>& b, int n) {
  const std::size_t h = static_cast<std::size_t>(n / 2);
  const OracleFrames f = Frame(std::min(a.size(), b.size()), h);
  std::vector<double> r(static_cast<std::size_t>(n - 1), 0.0);
  for (std::size_t frame = 0; frame < f.frames; ++frame) {
    const double* x = a.data() + frame * f.length;
    const double* y = b.data() + frame * f.length;
    double sa = 0, sb = 0;
    for (std::size_t t = 0; t < f.length; ++t) {
      sa += x[t] * x[t];
      sb += y[t] * y[t];
    }
    const double norm = std::sqrt(sa * sb);
    for (long m = -static_cast<long>(h - 1); m < static_cast<long>(h); ++m) {
      double sum = 0;
      for (long t = 0; t < static_cast<long>(f.length); ++t) {
        const long u = t + m;
        if (u >= 0 && u < static_cast<long>(f.length)) sum += x[t] * y[u];
      }
      r[static_cast<std::size_t>(m + static_cast<long>(h) - 1)] += sum / norm / f.frames;
    }
  }
  return r;
}

}  // namespace quillon::spectrum::fixtures
