#include "scope/trace_points.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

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

// The signal a trace shows: one channel (kCombine 0), or channel A plus
// (+1) or minus (−1) channel B, combined sample by sample. Interpolation
// runs on each channel before they are combined.
template <int kCombine>
struct Signal {
  Channel a;
  Channel b;

  float At(int i) const {
    int v = a.Counts(i);
    if constexpr (kCombine > 0) v += b.Counts(i);
    if constexpr (kCombine < 0) v -= b.Counts(i);
    return static_cast<float>(v);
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

// The left edge, every sample up to the first past the right edge, and the
// right edge in that sample's place.
template <class S>
int EverySample(const S& signal, const Placement& p, int n, std::span<Point> out) {
  const float start = p.off * p.spp;
  const int first = std::max(plot::TruncateToInt(start + 1), 1);
  if (first > n - 1 || out.size() < 2) return 0;
  const int s0 = plot::TruncateToInt(start);
  out[0] = {p.left, p.Coordinate(signal.Interpolated(start, s0, std::min(plot::TruncateToInt(start + 1), n - 1)))};

  const int last = static_cast<int>(std::min<std::int64_t>(
      n - 1, static_cast<std::int64_t>(first) + static_cast<std::int64_t>(out.size()) - 2));
  const float left = static_cast<float>(p.left);
  Point* point = out.data() + 1;
  for (int i = first; i <= last; ++i, ++point) {
    const int x = plot::TruncateToInt(static_cast<float>(i) / p.spp + left - p.off);
    if (x > p.right) {
      const float end = (p.off + static_cast<float>(p.w)) * p.spp;
      *point = {p.right, p.Coordinate(signal.Interpolated(end, i - 1, i))};
      return static_cast<int>(point - out.data()) + 1;
    }
    *point = {x, p.Coordinate(signal.At(i))};
  }
  return static_cast<int>(point - out.data());
}

template <class S>
int TracePoints(const S& signal, const Placement& p, int n, bool decimate, std::span<Point> out) {
  return decimate ? OnePointPerColumn(signal, p, n, out) : EverySample(signal, p, n, out);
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

// Frees both arrays before taking the new ones, so that a long record's
// arrays are never held twice. On failure both arrays are left empty.
bool ReplacePointArrays(ScopeViewState& s, int count) {
  std::vector<Point>().swap(s.pointsA);
  std::vector<Point>().swap(s.pointsB);
  try {
    s.pointsA.resize(static_cast<std::size_t>(count));
    s.pointsB.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    std::vector<Point>().swap(s.pointsA);
    std::vector<Point>().swap(s.pointsB);
    s.capacity = 0;
    return false;
  }
  s.capacity = count;
  return true;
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
    needed = s.decimate != 0
                 ? map.Width()
                 : static_cast<int>(std::min<std::int64_t>(
                       n, plot::TruncateToInt(static_cast<float>(n / static_cast<std::uint32_t>(xMult)) / r + 10)));

    const auto held = static_cast<int>(std::min(s.pointsA.size(), s.pointsB.size()));
    if (needed > std::min(s.capacity, held)) {
      if (ReplacePointArrays(s, needed)) break;
      if (!fellBack) {
        // Shown once the paint is over; the fallback takes effect at once.
        host.PostTask([&ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
        display.drawMode = settings::DrawMode::OnePointPerColumn;
      }
      // One retry: a Lissajous pattern needs all its points whatever the
      // draw mode, and would otherwise ask again for ever.
      if (!ReplacePointArrays(s, ScopeViewState::kDefaultCapacity) || fellBack) return;
      fellBack = true;
      continue;
    }
    if (needed <= ScopeViewState::kDefaultCapacity && ScopeViewState::kDefaultCapacity < s.capacity &&
        !ReplacePointArrays(s, ScopeViewState::kDefaultCapacity)) {
      host.PostTask([&ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
      host.PostCommand(kFileCloseCommand);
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
  common.spp = map.RangeX() / static_cast<float>(map.Width()) / static_cast<float>(NonZero(s.xMult)) /
               doc->SampleInterval();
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
      s.countA = TracePoints(Signal<1>{a, b}, p, nab, decimate, s.pointsA);
    } else if (s.scopeType == kDifference) {
      s.countA = TracePoints(Signal<-1>{a, b}, p, nab, decimate, s.pointsA);
    } else {
      s.countA = TracePoints(Signal<0>{a, {}}, p, na, decimate, s.pointsA);
    }
  }
  if (s.bCode != 0) {
    Placement p = common;
    p.origin = map.Origin(2);
    p.ppc = -PixelsPerCount(s.bMult, doc->channelB.VoltsPerCount(), map.Height(), s.bCode);
    s.countB = TracePoints(Signal<0>{b, {}}, p, UsableSamples(n, doc->channelB), decimate, s.pointsB);
  }
}

}  // namespace quillon::scope
