#pragma once
// The frequency sweep law: each channel moves from its start to its end
// frequency over sweepDuration seconds, linearly or logarithmically, counting
// time in frames from the first frame of the run. Only the frequency is
// swept; the synthesis keeps the phase continuous.
#include <cstdint>

#include "generator/generator_settings.h"

namespace quillon::generator {

enum class Channel { A, B };

// The instantaneous frequency in Hz at frame i of buffer k, buffers holding
// frameCount frames; the duration is counted in buffers of frameCount frames.
// With n = k × frameCount + i and T = sweepDuration × frameCount:
//   linear:      S + (E − S) × n / T
//   logarithmic: 10^(log10 S + (log10 E − log10 S) × n / T)
// The last frame (n = T − 1) falls one frame short of E.
double SweepFrequency(const GeneratorSettings& settings, Channel channel, std::uint32_t k,
                      std::uint32_t i, std::uint32_t frameCount);

}  // namespace quillon::generator
