#include "spectrum/fft.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <new>

#include "spectrum/fft_passes.h"
#include "spectrum/fft_plan.h"

namespace quillon::spectrum {

float Pi() { return static_cast<float>(4.0 * std::atan(1.0)); }

void Fft(std::span<float> re, std::span<float> im, bool inverse) {
  assert(re.size() == im.size() && re.size() >= 2 && std::has_single_bit(re.size()));
  const int n = static_cast<int>(re.size());
  const FftPlan* plan = nullptr;
  try {
    plan = &FftPlanOf(n, inverse);
  } catch (const std::bad_alloc&) {
    // The transform cannot fail: without its tables it still gives the same result, only slower.
    RunFftWithoutTables(re.data(), im.data(), n, inverse);
    return;
  }
  RunFft(*plan, re.data(), im.data());
}

}  // namespace quillon::spectrum
