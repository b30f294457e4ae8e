#include "scope/trace_points.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <experimental/simd>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

#include "plot/column_polyline.h"
#include "plot/point_arrays.h"
#include "scope/scope_mapping.h"

namespace quillon::scope {
namespace {

using platform::Point;

// One channel's samples as counts about its zero level.
struct Channel {
  const std::uint16_t* raw = nullptr;
  int zero = 0;

  int Counts(int i) const { return raw[i] - zero; }
  // Linear between samples i0 and i1 at the fractional position t.
  float Interpolated(float t, int i0, int i1) const {
    const float s0 = static_cast<float>(Counts(i0));
    if (i1 == i0) return s0;
    const float s1 = static_cast<float>(Counts(i1));
    return s0 + (t - static_cast<float>(i0)) * (s1 - s0) / static_cast<float>(i1 - i0);
  }
};

// The smallest and largest of count raw samples, compared as signed 16-bit
// values with the top bit flipped, in lanes of the machine's vector width: a
// column of a long record holds tens of thousands of samples.
std::pair<int, int> RawExtremes(const std::uint16_t* raw, int count) {
  namespace stdx = std::experimental;
  using Lanes = stdx::native_simd<std::int16_t>;
  constexpr int kWidth = static_cast<int>(Lanes::size());
  // A uint16_t may be read through its signed type.
  const auto* signedRaw = reinterpret_cast<const std::int16_t*>(raw);
  const Lanes flip(static_cast<std::int16_t>(-0x8000));
  Lanes low(std::numeric_limits<std::int16_t>::max());
  Lanes high(std::numeric_limits<std::int16_t>::min());
  int i = 0;
  for (; i + kWidth <= count; i += kWidth) {
    const Lanes v = Lanes(signedRaw + i, stdx::element_aligned) ^ flip;
    low = stdx::min(low, v);
    high = stdx::max(high, v);
  }
  std::int16_t lo = stdx::hmin(low), hi = stdx::hmax(high);
  for (; i < count; ++i) {
    const auto v = static_cast<std::int16_t>(signedRaw[i] ^ -0x8000);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {(lo ^ 0x8000) & 0xFFFF, (hi ^ 0x8000) & 0xFFFF};
}

// The signal a trace shows: one channel (kCombine 0), or channel A plus
// (+1) or minus (−1) channel B, combined sample by sample. Interpolation
// runs on each channel before they are combined.
template <int kCombine>
struct Signal {
  Channel a;
  Channel b;

  int Counts(int i) const {
    int v = a.Counts(i);
    if constexpr (kCombine > 0) v += b.Counts(i);
    if constexpr (kCombine < 0) v -= b.Counts(i);
    return v;
  }
  float At(int i) const { return static_cast<float>(Counts(i)); }
  // The smallest and largest value of samples from … to.
  std::pair<float, float> Extremes(int from, int to) const {
    if constexpr (kCombine == 0) {
      const auto [low, high] = RawExtremes(a.raw + from, to - from + 1);
      return {static_cast<float>(low - a.zero), static_cast<float>(high - a.zero)};
    }
    int low = Counts(from), high = low;
    for (int i = from + 1; i <= to; ++i) {
      const int v = Counts(i);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    return {static_cast<float>(low), static_cast<float>(high)};
  }
  float Interpolated(float t, int i0, int i1) const {
    float v = a.Interpolated(t, i0, i1);
    if constexpr (kCombine > 0) v += b.Interpolated(t, i0, i1);
    if constexpr (kCombine < 0) v -= b.Interpolated(t, i0, i1);
    return v;
  }
};

// Where a trace's points go: columns from the time scale, the other
// coordinate origin + counts × ppc (ppc negative for rows, which grow
// downward).
struct Placement {
  int left = 0;
  int right = 0;
  int w = 1;
  float off = 0;
  float spp = 1;  // samples per pixel column
  float origin = 0;
  float ppc = 0;  // pixels per count, signed
  int Coordinate(float counts) const { return plot::TruncateToInt(origin + counts * ppc); }
};

// One interpolated point per column, until the columns run past the record.
template <class S>
int OnePointPerColumn(const S& signal, const Placement& p, int n, std::span<Point> out) {
  if (n <= 1) return 0;
  const int columns = std::min(p.w, static_cast<int>(out.size()));
  for (int k = 0; k < columns; ++k) {
    const float t = (static_cast<float>(k) + p.off) * p.spp;
    const int i0 = plot::TruncateToInt(t);
    if (i0 >= n - 1) return k;
    const int i1 = std::min(plot::TruncateToInt(t + 1), n - 1);
    out[k] = {p.left + k, p.Coordinate(signal.Interpolated(t, i0, i1))};
  }
  return columns;
}

// The last sample at or after i that falls on column x, where column(i) is
// x: the column formula is monotonic in the index, so an estimate from the
// samples a column holds is corrected a step or two by the formula itself,
// which keeps every sample in the column it has when drawn one by one.
template <class Column>
int LastInColumn(int i, int x, int n, float samplesPerColumn, float shift, const Column& column) {
  const double estimate = (static_cast<double>(x) + 1 - shift) * samplesPerColumn;
  int last =
      static_cast<int>(std::clamp(estimate, static_cast<double>(i), static_cast<double>(n - 1)));
  while (last > i && column(last) > x) --last;
  while (last < n - 1 && column(last + 1) == x) ++last;
  return last;
}

// Every point of a trace in order, for the Lissajous pattern, whose two lists
// pair up point by point.
class PlainPoints {
 public:
  explicit PlainPoints(std::span<Point> out) : out_(out) {}
  void Add(Point p) {
    if (static_cast<std::size_t>(count_) < out_.size())
      out_[static_cast<std::size_t>(count_++)] = p;
  }
  // Full but for the right edge's point.
  bool Full() const { return static_cast<std::size_t>(count_) + 1 >= out_.size(); }
  int Finish() const { return count_; }

 private:
  std::span<Point> out_;
  int count_ = 0;
};

// The left edge, every sample up to the first past the right edge, and the
// right edge in that sample's place. Reduced (kReduce), a column several
// samples share keeps their first, extreme and last points, which draws the
// same pixels (plot/column_polyline.h) in at most four points a column.
template <bool kReduce, class S>
int EverySample(const S& signal, const Placement& p, int n, std::span<Point> out) {
  const float start = p.off * p.spp;
  const int first = std::max(plot::TruncateToInt(start + 1), 1);
  if (first > n - 1 || out.size() < 2) return 0;
  std::conditional_t<kReduce, plot::ColumnPolyline, PlainPoints> line(out);
  const int s0 = plot::TruncateToInt(start);
  line.Add({p.left, p.Coordinate(signal.Interpolated(
                        start, s0, std::min(plot::TruncateToInt(start + 1), n - 1)))});

  const float left = static_cast<float>(p.left);
  const auto column = [&](int i) {
    return plot::TruncateToInt(static_cast<float>(i) / p.spp + left - p.off);
  };
  for (int i = first; i <= n - 1;) {
    const int x = column(i);
    if (x > p.right) {
      const float end = (p.off + static_cast<float>(p.w)) * p.spp;
      line.Add({p.right, p.Coordinate(signal.Interpolated(end, i - 1, i))});
      break;
    }
    if constexpr (!kReduce) {
      if (line.Full()) break;
      line.Add({x, p.Coordinate(signal.At(i))});
      ++i;
    } else {
      const int last = LastInColumn(i, x, n, p.spp, left - p.off, column);
      if (last == i) {
        line.Add({x, p.Coordinate(signal.At(i))});
      } else {
        const auto [low, high] = signal.Extremes(i, last);
        const int rowLow = p.Coordinate(low), rowHigh = p.Coordinate(high);
        line.AddRun(x, p.Coordinate(signal.At(i)), std::min(rowLow, rowHigh),
                    std::max(rowLow, rowHigh), p.Coordinate(signal.At(last)));
      }
      i = last + 1;
    }
  }
  return line.Finish();
}

// reduce: columns may merge their points (not for the Lissajous pattern,
// whose lists pair up point by point).
template <class S>
int TracePoints(const S& signal, const Placement& p, int n, bool decimate, bool reduce,
                std::span<Point> out) {
  if (decimate) return OnePointPerColumn(signal, p, n, out);
  return reduce ? EverySample<true>(signal, p, n, out) : EverySample<false>(signal, p, n, out);
}

int NonZero(int multiplier) { return multiplier == 0 ? 1 : multiplier; }

// Pixels per count of a channel: m' × volts per count × extent / (2 × range).
float PixelsPerCount(int multiplier, float voltsPerCount, int extent, std::uint16_t code) {
  return static_cast<float>(NonZero(multiplier)) * voltsPerCount * static_cast<float>(extent) /
         static_cast<float>(2 * RangeValue(code));
}

// The record's length as far as the channel's buffer holds it.
int UsableSamples(std::uint32_t sampleCount, const document::ChannelScale& channel) {
  return static_cast<int>(std::min<std::size_t>(sampleCount, channel.samples.size()));
}

}  // namespace

void ComputeTracePoints(ScopeViewState& s, const document::CLumetraDoc* doc,
                        settings::DisplaySettings& display, platform::Ui& ui,
                        platform::ViewHost& host) {
  const ScopeMapping map(s);
  const bool lissajous = s.scopeType == kLissajous;
  bool fellBack = false;
  int needed = 0;
  for (;;) {
    s.countA = 0;
    s.countB = 0;
    s.decimate = 0;
    if (doc == nullptr || (s.aCode == 0 && s.bCode == 0) || doc->sampleCount == 0) return;
    const std::uint32_t n = doc->sampleCount;
    const float ts = doc->SampleInterval();
    if (!(ts > 0) || !(map.RangeX() > 0)) return;
    const float r = static_cast<float>(n) * ts / map.RangeX();
    const int xMult = NonZero(s.xMult);

    if (!lissajous && static_cast<double>(n) > 2.0 * map.Width() * xMult * static_cast<double>(r)) {
      s.decimate = static_cast<int>(display.drawMode);
    }
    // Every sample on screen; but for the Lissajous pattern never more than
    // four points a column (both edges included), as columns merge theirs.
    const std::int64_t merged = lissajous ? n : 4 * static_cast<std::int64_t>(map.Width()) + 8;
    needed = s.decimate != 0
                 ? map.Width()
                 : static_cast<int>(std::min<std::int64_t>(
                       {n,
                        plot::TruncateToInt(
                            static_cast<float>(n / static_cast<std::uint32_t>(xMult)) / r + 10),
                        merged}));

    const auto held = static_cast<int>(std::min(s.pointsA.size(), s.pointsB.size()));
    if (needed > std::min(s.capacity, held)) {
      if (plot::ReplacePointArrays(s.pointsA, s.pointsB, needed, s.capacity)) break;
      if (!fellBack) {
        // Shown once the paint is over; the fallback takes effect at once.
        host.PostTask([&ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
        display.drawMode = settings::DrawMode::OnePointPerColumn;
      }
      // One retry: a Lissajous pattern needs all its points whatever the
      // draw mode, and would otherwise ask again for ever.
      if (!plot::ReplacePointArrays(s.pointsA, s.pointsB, ScopeViewState::kDefaultCapacity,
                                    s.capacity) ||
          fellBack)
        return;
      fellBack = true;
      continue;
    }
    if (needed <= ScopeViewState::kDefaultCapacity &&
        ScopeViewState::kDefaultCapacity < s.capacity &&
        !plot::ReplacePointArrays(s.pointsA, s.pointsB, ScopeViewState::kDefaultCapacity,
                                  s.capacity)) {
      host.PostTask([&ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
      // The view can no longer hold its point lists: the document closes.
      host.PostCommand(panel::ids::kFileClose);
      return;
    }
    break;
  }

  const std::uint32_t n = doc->sampleCount;
  const bool decimate = s.decimate != 0;
  Placement common;
  common.left = s.plotRect.left;
  common.right = s.plotRect.right;
  common.w = map.Width();
  common.off = map.Offset();
  common.spp = map.RangeX() / static_cast<float>(map.Width()) /
               static_cast<float>(NonZero(s.xMult)) / doc->SampleInterval();
  const Channel a{doc->channelA.samples.data(), doc->zeroLevelA};
  const Channel b{doc->channelB.samples.data(), doc->zeroLevelB};

  if (s.aCode != 0) {
    Placement p = common;
    p.origin = map.Origin(1);
    const float ppc = PixelsPerCount(s.aMult, doc->channelA.VoltsPerCount(),
                                     lissajous ? map.Width() : map.Height(), s.aCode);
    p.ppc = lissajous ? ppc : -ppc;
    const int na = UsableSamples(n, doc->channelA);
    const int nab = std::min(na, UsableSamples(n, doc->channelB));
    if (s.scopeType == kSum) {
      s.countA = TracePoints(Signal<1>{a, b}, p, nab, decimate, !lissajous, s.pointsA);
    } else if (s.scopeType == kDifference) {
      s.countA = TracePoints(Signal<-1>{a, b}, p, nab, decimate, !lissajous, s.pointsA);
    } else {
      s.countA = TracePoints(Signal<0>{a, {}}, p, na, decimate, !lissajous, s.pointsA);
    }
  }
  if (s.bCode != 0) {
    Placement p = common;
    p.origin = map.Origin(2);
    p.ppc = -PixelsPerCount(s.bMult, doc->channelB.VoltsPerCount(), map.Height(), s.bCode);
    s.countB = TracePoints(Signal<0>{b, {}}, p, UsableSamples(n, doc->channelB), decimate,
                           !lissajous, s.pointsB);
  }
}

}  // namespace quillon::scope
