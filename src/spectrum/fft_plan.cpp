/*
 * Builds and caches transform plans per length and direction, together with the per-stage twiddle
 * tables they point to. Both caches key on a slot: the base-2 logarithm, plus 32 for the inverse.
 * The stage tables are keyed by stage alone, so a plan of 1024 points reuses the tables of stages
 * 1 to 9 built for 512.
 */
#include "spectrum/fft_plan.h"

#include <bit>
#include <cmath>
#include <cstddef>

#include "spectrum/fft_cache.h"

namespace quillon::spectrum {
namespace {

// Lengths up to 2^31 and stages 1 .. 31, in both directions.
constexpr std::size_t kSlots = 32;

std::size_t Slot(int log2, bool inverse) {
  return static_cast<std::size_t>(log2) + (inverse ? kSlots : 0);
}

const StageTwiddles& TwiddlesOf(int stage, bool inverse) {
  static FftCache<StageTwiddles, 2 * kSlots> cache;
  return cache.Get(Slot(stage, inverse), [&] { return MakeStageTwiddles(stage, inverse); });
}

FftPlan MakePlan(int n, bool inverse) {
  FftPlan plan;
  plan.n = n;
  plan.stages = StageCount(n);
  plan.inverse = inverse;
  // Entry 0 stays null, so stage l indexes the vector directly.
  plan.twiddles.assign(static_cast<std::size_t>(plan.stages) + 1, nullptr);
  for (int l = 1; l <= plan.stages; ++l) {
    plan.twiddles[static_cast<std::size_t>(l)] = &TwiddlesOf(l, inverse);
  }
  return plan;
}

}  // namespace

int StageCount(int n) {
  return static_cast<int>(std::log(static_cast<double>(n)) / std::log(2.0) + 0.1);
}

const FftPlan& FftPlanOf(int n, bool inverse) {
  static FftCache<FftPlan, 2 * kSlots> cache;
  // For a power of two, countr_zero is its log2 (1024 gives 10), taken exactly rather than through
  // StageCount's floating-point logarithm.
  const int log2 = std::countr_zero(static_cast<unsigned>(n));
  return cache.Get(Slot(log2, inverse), [&] { return MakePlan(n, inverse); });
}

}  // namespace quillon::spectrum
