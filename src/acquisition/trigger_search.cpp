#include "acquisition/trigger_search.h"

#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/little_endian.h"

namespace quillon::acquisition {

namespace {

// XOR with this turns a raw sample into its count: 16-bit raw values are
// two's complement, so flipping the top bit adds 32768; the invert option
// flips every other bit as well (255 − x, 65535 − x).
std::uint32_t CountMask(const SampleLayout& layout) {
  if (layout.bits <= 8) return layout.invert ? 0xFFu : 0u;
  return layout.invert ? 0x7FFFu : 0x8000u;
}

template <bool Wide, int Stride>
std::uint32_t At(const std::uint8_t* base, int frame, std::uint32_t mask) {
  const std::uint8_t* q = base + static_cast<std::ptrdiff_t>(frame) * Stride;
  if constexpr (Wide) {
    return std::uint32_t{platform::le::Load16(q)} ^ mask;
  } else {
    return std::uint32_t{q[0]} ^ mask;
  }
}

// The raw sample of a frame: a byte, or a signed 16-bit value.
template <bool Wide>
using RawSample = std::conditional_t<Wide, std::int16_t, std::uint8_t>;

template <bool Wide, int Stride>
RawSample<Wide> Raw(const std::uint8_t* base, int frame) {
  RawSample<Wide> v;
  std::memcpy(&v, base + static_cast<std::ptrdiff_t>(frame) * Stride, sizeof v);
  return v;
}

// A crossing of threshold t between two successive counts. The threshold
// is the level, but at least 1: level 0 cannot be crossed from below, so
// there a rise from 0 is the rising edge and a fall to 0 the falling one.
template <bool Up>
bool Crosses(std::uint32_t prior, std::uint32_t fresh, std::uint32_t t) {
  if constexpr (Up) {
    return prior < t && fresh >= t;
  } else {
    return prior >= t && fresh < t;
  }
}

// Whether a block of frames can hold a crossing at all: only when its counts
// reach both below and at or above the threshold. The block's lowest and
// highest raw values are a plain min/max pass that the compiler vectorises;
// counts follow raw values in order (16-bit counts are the raw value +
// 32768), or in reverse order with the invert option.
template <bool Wide, int Stride, int Block>
bool MayCross(const std::uint8_t* base, int channel, int first, std::uint32_t priorCount,
              bool invert, std::uint32_t t) {
  // Kept in the samples' own width, so that a vector holds as many as it can.
  using Sample = RawSample<Wide>;
  constexpr int kStep = Stride / static_cast<int>(sizeof(Sample));  // samples per frame
  Sample lo = std::numeric_limits<Sample>::max();
  Sample hi = std::numeric_limits<Sample>::min();
  if constexpr (kStep == 1) {
    for (int i = 0; i < Block; ++i) {
      const Sample v = Raw<Wide, Stride>(base, first + i);
      lo = v < lo ? v : lo;
      hi = v > hi ? v : hi;
    }
  } else {
    // Two channels: run over the interleaved frames as they lie, in as many
    // lanes as a 16-byte vector holds, and take this channel's lanes after.
    constexpr int kLanes = 16 / static_cast<int>(sizeof(Sample));
    static_assert(Block * kStep % kLanes == 0 && kLanes % kStep == 0);
    Sample lanesLo[kLanes];
    Sample lanesHi[kLanes];
    for (int j = 0; j < kLanes; ++j) {
      lanesLo[j] = lo;
      lanesHi[j] = hi;
    }
    const std::uint8_t* frames = base - static_cast<std::ptrdiff_t>(channel) * sizeof(Sample) +
                                 static_cast<std::ptrdiff_t>(first) * Stride;
    for (int i = 0; i < Block * kStep; i += kLanes) {
      for (int j = 0; j < kLanes; ++j) {
        Sample v;
        std::memcpy(&v, frames + static_cast<std::ptrdiff_t>(i + j) * sizeof(Sample), sizeof v);
        lanesLo[j] = v < lanesLo[j] ? v : lanesLo[j];
        lanesHi[j] = v > lanesHi[j] ? v : lanesHi[j];
      }
    }
    for (int j = channel; j < kLanes; j += kStep) {
      lo = lanesLo[j] < lo ? lanesLo[j] : lo;
      hi = lanesHi[j] > hi ? lanesHi[j] : hi;
    }
  }
  const int top = Wide ? 32767 : 255;
  const int offset = Wide ? 32768 : 0;
  std::uint32_t countLo = static_cast<std::uint32_t>(invert ? top - hi : lo + offset);
  std::uint32_t countHi = static_cast<std::uint32_t>(invert ? top - lo : hi + offset);
  countLo = priorCount < countLo ? priorCount : countLo;
  countHi = priorCount > countHi ? priorCount : countHi;
  return countLo < t && countHi >= t;
}

// The first frame in [from, frames) whose sample crosses the threshold
// coming from the one before it (from the prior value for frame `from`),
// or −1. Whole blocks without a possible crossing are skipped unseen.
template <bool Wide, int Stride, bool Up>
int FindCrossing(const std::uint8_t* base, int channel, int from, int frames, std::uint32_t prior,
                 std::uint32_t mask, bool invert, std::uint32_t t) {
  int f = from;
  if (f >= frames) return -1;
  if (Crosses<Up>(prior, At<Wide, Stride>(base, f, mask), t)) return f;
  ++f;
  constexpr int kBlock = 256;
  while (f + kBlock <= frames &&
         !MayCross<Wide, Stride, kBlock>(base, channel, f, At<Wide, Stride>(base, f - 1, mask),
                                         invert, t)) {
    f += kBlock;
  }
  for (; f < frames; ++f) {
    if (Crosses<Up>(At<Wide, Stride>(base, f - 1, mask), At<Wide, Stride>(base, f, mask), t))
      return f;
  }
  return -1;
}

template <bool Wide, int Stride>
int FindCrossingFor(bool up, const std::uint8_t* base, int channel, int from, int frames,
                    std::uint32_t prior, std::uint32_t mask, bool invert, std::uint32_t t) {
  return up ? FindCrossing<Wide, Stride, true>(base, channel, from, frames, prior, mask, invert, t)
            : FindCrossing<Wide, Stride, false>(base, channel, from, frames, prior, mask, invert,
                                                t);
}

// base points at the searched channel's sample of frame 0; channel is 1 for
// the second sample of a two-channel frame.
int Search(const SampleLayout& layout, bool up, const std::uint8_t* base, int channel, int from,
           int frames, std::uint32_t prior, std::uint32_t level) {
  const std::uint32_t mask = CountMask(layout);
  const std::uint32_t t = level == 0 ? 1 : level;
  const bool inv = layout.invert;
  switch (layout.blockAlign) {
    case 1: return FindCrossingFor<false, 1>(up, base, channel, from, frames, prior, mask, inv, t);
    case 2:
      return layout.bits <= 8
                 ? FindCrossingFor<false, 2>(up, base, channel, from, frames, prior, mask, inv, t)
                 : FindCrossingFor<true, 2>(up, base, channel, from, frames, prior, mask, inv, t);
    default: return FindCrossingFor<true, 4>(up, base, channel, from, frames, prior, mask, inv, t);
  }
}

}  // namespace

std::uint32_t SampleCount(const std::uint8_t* frameBytes, const SampleLayout& layout) {
  const std::uint32_t mask = CountMask(layout);
  return layout.bits <= 8 ? At<false, 1>(frameBytes, 0, mask) : At<true, 2>(frameBytes, 0, mask);
}

SearchState StartSearch(panel::TriggerMode mode, std::int32_t delaySamples) {
  const bool none = mode == panel::TriggerMode::None;
  SearchState state;
  state.triggered = none ? 1 : 0;
  state.delaySamples = none ? 0 : delaySamples;
  return state;
}

bool TriggerSearch(SearchState& state, const TriggerSettings& trigger, const SampleLayout& layout,
                   std::span<const std::uint8_t> previous, bool previousHoldsData,
                   std::span<const std::uint8_t> current) {
  if (state.triggered != 0) return true;
  if (state.waitBuffers == 1) {
    state.waitBuffers = 0;
    state.triggered = 1;
    return true;
  }
  if (state.waitBuffers == 2) {
    state.waitBuffers = 1;
    return false;
  }

  const int a = layout.blockAlign;
  if (a <= 0) return false;
  const int n = static_cast<int>(current.size()) / a;
  // Channel B is the second sample of a frame; with one channel there is no
  // channel B and the search reads channel A.
  const int channelOffset =
      layout.channels == 2 && trigger.source == panel::TriggerSource::B ? a / 2 : 0;
  const std::uint8_t* base = current.data() + channelOffset;

  // Without data before current, the search starts late enough that the
  // part of the record before the trigger still lies inside current.
  int from = state.delaySamples < 0 && !previousHoldsData ? -1 - state.delaySamples : 0;
  std::uint32_t prior = 0;
  if (previousHoldsData && previous.size() >= current.size() && n > 0) {
    prior = SampleCount(previous.data() + static_cast<std::ptrdiff_t>(n - 1) * a + channelOffset,
                        layout);
  } else {
    if (from >= n) return false;
    prior = SampleCount(base + static_cast<std::ptrdiff_t>(from) * a, layout);
    ++from;
  }

  const auto level = static_cast<std::uint32_t>(trigger.levelCounts < 0 ? 0 : trigger.levelCounts);
  const int t = Search(layout, trigger.edge == panel::TriggerEdge::Up, base,
                       channelOffset == 0 ? 0 : 1, from, n, prior, level);
  if (t < 0) return false;

  const std::int64_t s = std::int64_t{t} + state.delaySamples;
  if (s <= 0) {
    state.triggerPosition = t + n;
    state.triggered = 1;
    return true;
  }
  state.triggerPosition = s <= n ? t : t - n;
  state.waitBuffers = s <= n ? 1 : 2;
  return false;
}

void AfterCompletion(SearchState& state, panel::TriggerMode mode) {
  state.triggerPosition = 0;
  if (mode == panel::TriggerMode::None) {
    state.triggered = 1;
    state.delaySamples = 0;
  } else {
    state.triggered = 0;
    state.waitBuffers = 0;
  }
}

}  // namespace quillon::acquisition
