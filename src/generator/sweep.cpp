/*
 * Gives a channel's instantaneous sweep frequency from its frame position, moving between start
 * and end either linearly or in log10 space.
 */
#include "generator/sweep.h"

#include <cmath>

namespace quillon::generator {

double SweepFrequency(const GeneratorSettings& settings, Channel channel, std::uint32_t k,
                      std::uint32_t i, std::uint32_t frameCount) {
  const bool a = channel == Channel::A;
  const double start = a ? settings.sweepStartA : settings.sweepStartB;
  const double end = a ? settings.sweepEndA : settings.sweepEndB;
  const bool linear = a ? settings.sweepLinearA : settings.sweepLinearB;
  // Computed in double so that k × frameCount cannot wrap 32 bits on long sweeps. For example, k =
  // 2 and frameCount 44100 give n = 88200; a duration of 10 gives total 441000, and a linear sweep
  // from 100 to 1100 is then at 300 Hz.
  const double n = static_cast<double>(k) * frameCount + i;
  const double total = static_cast<double>(settings.sweepDuration) * frameCount;
  if (linear) return start + (end - start) * n / total;
  const double logStart = std::log10(start);
  // Equal times give equal frequency ratios: from 100 to 10000, halfway is 1000 Hz.
  return std::pow(10.0, logStart + (std::log10(end) - logStart) * n / total);
}

}  // namespace quillon::generator
