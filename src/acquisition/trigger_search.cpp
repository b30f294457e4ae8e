#include "acquisition/trigger_search.h"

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
    return (std::uint32_t{q[0]} | std::uint32_t{q[1]} << 8) ^ mask;
  } else {
    return std::uint32_t{q[0]} ^ mask;
  }
}

// A crossing of level between two successive counts. Level 0 cannot be
// crossed from below, so there a rise from 0 counts as the rising edge and
// a fall to 0 as the falling one.
template <bool Up>
bool Crosses(std::uint32_t prior, std::uint32_t fresh, std::uint32_t level, bool levelZero) {
  if constexpr (Up) {
    return (prior < level && fresh >= level) || (levelZero && prior == 0 && fresh > 0);
  } else {
    return (prior >= level && fresh < level) || (levelZero && prior > 0 && fresh == 0);
  }
}

// The first frame in [from, frames) whose sample crosses the level coming
// from the one before it (from the prior value for frame `from`), or −1.
// Blocks of frames are tested without branching first, so that the common
// case, no crossing, runs as a straight pass the compiler can vectorise.
template <bool Wide, int Stride, bool Up>
int FindCrossing(const std::uint8_t* base, int from, int frames, std::uint32_t prior,
                 std::uint32_t mask, std::uint32_t level) {
  const bool levelZero = level == 0;
  int f = from;
  if (f >= frames) return -1;
  if (Crosses<Up>(prior, At<Wide, Stride>(base, f, mask), level, levelZero)) return f;
  ++f;
  constexpr int kBlock = 32;
  while (f + kBlock <= frames) {
    bool any = false;
    for (int i = 0; i < kBlock; ++i) {
      any |= Crosses<Up>(At<Wide, Stride>(base, f + i - 1, mask),
                         At<Wide, Stride>(base, f + i, mask), level, levelZero);
    }
    if (any) break;
    f += kBlock;
  }
  for (; f < frames; ++f) {
    if (Crosses<Up>(At<Wide, Stride>(base, f - 1, mask), At<Wide, Stride>(base, f, mask), level,
                    levelZero)) {
      return f;
    }
  }
  return -1;
}

template <bool Wide, int Stride>
int FindCrossingFor(bool up, const std::uint8_t* base, int from, int frames, std::uint32_t prior,
                    std::uint32_t mask, std::uint32_t level) {
  return up ? FindCrossing<Wide, Stride, true>(base, from, frames, prior, mask, level)
            : FindCrossing<Wide, Stride, false>(base, from, frames, prior, mask, level);
}

int Search(const SampleLayout& layout, bool up, const std::uint8_t* base, int from, int frames,
           std::uint32_t prior, std::uint32_t level) {
  const std::uint32_t mask = CountMask(layout);
  switch (layout.blockAlign) {
    case 1: return FindCrossingFor<false, 1>(up, base, from, frames, prior, mask, level);
    case 2:
      return layout.bits <= 8 ? FindCrossingFor<false, 2>(up, base, from, frames, prior, mask, level)
                              : FindCrossingFor<true, 2>(up, base, from, frames, prior, mask, level);
    default: return FindCrossingFor<true, 4>(up, base, from, frames, prior, mask, level);
  }
}

}  // namespace

std::uint32_t SampleCount(const std::uint8_t* frameBytes, const SampleLayout& layout) {
  const std::uint32_t mask = CountMask(layout);
  return layout.bits <= 8 ? At<false, 1>(frameBytes, 0, mask) : At<true, 2>(frameBytes, 0, mask);
}

SearchState StartSearch(int mode, std::int32_t delaySamples) {
  SearchState state;
  state.triggered = mode == 0 ? 1 : 0;
  state.delaySamples = mode == 0 ? 0 : delaySamples;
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
  const int channelOffset = layout.channels == 2 && trigger.source == 1 ? a / 2 : 0;
  const std::uint8_t* base = current.data() + channelOffset;

  // Without data before current, the search starts late enough that the
  // part of the record before the trigger still lies inside current.
  int from = state.delaySamples < 0 && !previousHoldsData ? -1 - state.delaySamples : 0;
  std::uint32_t prior = 0;
  if (previousHoldsData && previous.size() >= current.size() && n > 0) {
    prior = SampleCount(previous.data() + static_cast<std::ptrdiff_t>(n - 1) * a + channelOffset, layout);
  } else {
    if (from >= n) return false;
    prior = SampleCount(base + static_cast<std::ptrdiff_t>(from) * a, layout);
    ++from;
  }

  const auto level = static_cast<std::uint32_t>(trigger.levelCounts < 0 ? 0 : trigger.levelCounts);
  const int t = Search(layout, trigger.edge == 0, base, from, n, prior, level);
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

void AfterCompletion(SearchState& state, int mode) {
  state.triggerPosition = 0;
  if (mode == 0) {
    state.triggered = 1;
    state.delaySamples = 0;
  } else {
    state.triggered = 0;
    state.waitBuffers = 0;
  }
}

}  // namespace quillon::acquisition
