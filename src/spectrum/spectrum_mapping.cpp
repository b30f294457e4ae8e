/*
 * Converts between plot pixels and result indices, X values and Y values for one paint. The
 * constructor reads the plot rectangle, the settings and the scroll positions once into per-axis
 * factors; IndexAt and ColumnOfIndex, and XValueAt and ColumnOfXValue, are inverse pairs over the
 * same factors, while each channel's ChannelAxis holds its pixels per unit and its zero row for
 * the row functions. The X axis is linear in frequency, logarithmic in bin index, or a delay axis
 * centred on lag zero.
 */
#include "spectrum/spectrum_mapping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "panel/range_code.h"
#include "plot/pixel.h"
#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {
namespace {

using plot::TruncateToInt;

// 10^−200 keeps log10 finite for a zero result: it reads about −4000 dB.
constexpr double kLevelGuard = 1e-200;
const double kSqrt2 = std::sqrt(2.0);

int NonZero(int multiplier) { return multiplier == 0 ? 1 : multiplier; }

float Log10(double v) { return static_cast<float>(std::log10(v)); }

// log10 of a bin index, the same number Log10 gives, from a table taken
// once: a repaint on the logarithmic axis places every bin.
float LogOfBin(int i) {
  static const std::vector<float> table = [] {
    std::vector<float> t(kMaxPoints / 2 + 1);
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = Log10(static_cast<double>(k));
    return t;
  }();
  return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                              : Log10(i);
}

}  // namespace

SpectrumMapping::SpectrumMapping(const SpectrumViewState& state, float sampleInterval, float peakA,
                                 float peakB)
    : s_(state) {
  const SpectrumViewSettings& v = state.settings;
  const platform::Rect& r = state.plotRect;
  // Corners are inclusive, so a rectangle from 10 to 509 is 500 pixels wide.
  w_ = r.right - r.left + 1;
  h_ = r.bottom - r.top + 1;
  points_ = v.points;
  ts_ = sampleInterval;
  log_ = IsLogX(v);
  correlation_ = IsCorrelation(v.type);
  db_ = IsDb(v);
  normalized_ = IsNormalized(v);

  f_ = static_cast<float>(panel::RangeValue(v.xCode));
  // A ± delay range spans twice its value across the axis.
  if (panel::IsSymmetric(v.xCode)) f_ *= 2;
  const int mx = std::max(1, v.xMult);
  const float fullWidth = static_cast<float>(mx) * static_cast<float>(w_);
  const SpectrumScroll& scroll = state.scroll;
  if (scroll.xMax != 0) {
    // Scroll offset in pixels: xPos 5 of xMax 10 at xMult 3 and 500 pixels wide gives 0.5 · 2 ·
    // 500 = 500.
    s_px_ = static_cast<float>(scroll.xPos) / static_cast<float>(scroll.xMax) *
            static_cast<float>(mx - 1) * static_cast<float>(w_);
  }
  const float perPixel = f_ / static_cast<float>(w_) / static_cast<float>(mx);
  if (correlation_) {
    // Lags per pixel; sPrime_ shifts the index so that the centre of the full width falls on
    // LagZeroIndex.
    beta_ = perPixel / ts_;
    sPrime_ = s_px_ -
              (static_cast<float>(mx * w_ / 2) - static_cast<float>(LagZeroIndex(points_)) / beta_);
  } else if (log_) {
    // log10 of bin 1's frequency 1/(N·Ts); delta_ spreads the decades from there to f_ over the
    // full width, so IndexAt yields 1 at the left of the unscrolled axis.
    logLo_ = Log10(1.0 / (static_cast<double>(ts_) * points_));
    delta_ = (Log10(f_) - logLo_) / fullWidth;
  } else {
    // Bins per pixel: 5000 Hz over 500 pixels at N = 1024 and 8000 Hz gives 10 · 1024 / 8000 =
    // 1.28.
    beta_ = perPixel * static_cast<float>(points_) * ts_;
  }

  a_ = MakeAxis(v.aCode, v.aMult, scroll.aPos, scroll.aMax, peakA);
  b_ = MakeAxis(v.bCode, v.bMult, scroll.bPos, scroll.bMax, peakB);
}

SpectrumMapping::ChannelAxis SpectrumMapping::MakeAxis(panel::RangeCode code, int mult, int pos,
                                                       int max, float peak) const {
  ChannelAxis axis;
  const float m = static_cast<float>(NonZero(mult));
  const float h = static_cast<float>(h_);
  const float top = static_cast<float>(s_.plotRect.top);
  // Vertical scroll offset in hundredths of the plot height, 0 at the middle position.
  const float sigma = static_cast<float>(pos - max / 2) * h / 100.0f;
  const float range = static_cast<float>(panel::RangeValue(code));
  // A spectrum without energy has no peak to be relative to: it is drawn
  // against a peak of 1, along the bottom edge.
  const float reference = peak > 0 ? peak : 1.0f;
  if (correlation_ || s_.settings.type == kPhs) {
    axis.k = m * h / (2 * range);
    // Symmetric results keep zero at mid height and ±range/m at the edges.
    axis.zero = top + h / 2 - sigma;
  } else if (db_) {
    // 100 dB per plot height at multiplier 1.
    axis.k = m * h / 100.0f;
    // The top edge reads the range's own level at M' = 1, in volts or
    // relative to the peak.
    const float levelTop = normalized_ ? 0.0f : Log10(kSqrt2 * range) * 20;
    axis.zero = top + (1 - m) * h / 2 - sigma + axis.k * levelTop;
    axis.peak = reference;
  } else {
    axis.k = m * h / (normalized_ ? reference : range);
    // At multiplier 1, zero lies on the bottom edge and the range on the top edge.
    axis.zero = top + (m + 1) * h / 2 - sigma;
  }
  return axis;
}

float SpectrumMapping::IndexAt(float j) const {
  if (log_) return static_cast<float>(std::pow(10.0, static_cast<double>((j + s_px_) * delta_)));
  return (j + (correlation_ ? sPrime_ : s_px_)) * beta_;
}

int SpectrumMapping::ColumnOfIndex(int i) const {
  const float left = static_cast<float>(s_.plotRect.left);
  // Inverts IndexAt: bin i lies log10(i)/delta_ pixels from the unscrolled left edge.
  if (log_) return TruncateToInt(LogOfBin(i) / delta_ + left - s_px_);
  return TruncateToInt(static_cast<float>(i) / beta_ + left - (correlation_ ? sPrime_ : s_px_));
}

float SpectrumMapping::Coverage() const {
  const float nyquist = 1.0f / ts_ / 2.0f;
  // The fraction of the full X range that the result fills; 512 lags at 1/8000 s over a 0.1 s
  // range give 0.64.
  if (correlation_) return static_cast<float>(points_) * ts_ / f_;
  if (log_) return (Log10(nyquist) - logLo_) / (Log10(f_) - logLo_);
  return nyquist / f_;
}

float SpectrumMapping::XValueAt(int x) const {
  const float dx = static_cast<float>(x - s_.plotRect.left);
  const int fullWidth = std::max(1, s_.settings.xMult) * w_;
  if (log_) {
    return static_cast<float>(std::pow(10.0, static_cast<double>((dx + s_px_) * delta_ + logLo_)));
  }
  const float perPixel = f_ / static_cast<float>(fullWidth);
  // Delays are measured from the centre of the full width.
  if (correlation_) return (s_px_ + dx - static_cast<float>(fullWidth / 2)) * perPixel;
  return (s_px_ + dx) * perPixel;
}

int SpectrumMapping::ColumnOfXValue(float value) const {
  const float left = static_cast<float>(s_.plotRect.left);
  const int fullWidth = std::max(1, s_.settings.xMult) * w_;
  if (log_) return TruncateToInt((Log10(value) - logLo_) / delta_ - s_px_ + left);
  float x = value * static_cast<float>(fullWidth) / f_ - s_px_ + left;
  if (correlation_) x += static_cast<float>(fullWidth / 2);
  // The small allowance keeps a value lying exactly on a column from truncating to the one before.
  return TruncateToInt(x + 0.00001f);
}

int SpectrumMapping::RowOfResult(Channel channel, float value) const {
  const ChannelAxis& axis = Axis(channel);
  if (!db_) return TruncateToInt(axis.zero - value * axis.k);
  const double guarded = static_cast<double>(value) + kLevelGuard;
  // Normalised levels are relative to the axis' peak; others are 20·log10(√2·value).
  const float level = normalized_ ? Log10(guarded / axis.peak) * 20 : Log10(kSqrt2 * guarded) * 20;
  return TruncateToInt(axis.zero - axis.k * level);
}

float SpectrumMapping::ValueAtRow(Channel channel, int y) const {
  const ChannelAxis& axis = Axis(channel);
  const float scale = (axis.zero - static_cast<float>(y)) / axis.k;
  if (!db_) return scale;
  // In dB, the row's level becomes 10^(level/20)/√2.
  return static_cast<float>(std::pow(10.0, static_cast<double>(scale) / 20.0) / kSqrt2);
}

int SpectrumMapping::RowOfValue(Channel channel, float value) const {
  const ChannelAxis& axis = Axis(channel);
  if (!db_) return TruncateToInt(axis.zero - value * axis.k);
  const float level = Log10(kSqrt2 * static_cast<double>(value)) * 20;
  return TruncateToInt(axis.zero - axis.k * level);
}

}  // namespace quillon::spectrum
