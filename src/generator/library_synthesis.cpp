/*
 * Plays one channel of a waveform library into the accumulator. The phase, counted in points from
 * 0 to P, advances each sample by P × frequency / rate. It is kept in the channel's phase between
 * buffers, so consecutive buffers join without a jump.
 */
#include "generator/library_synthesis.h"

#include <algorithm>
#include <cstdint>

#include "generator/phase_wrap.h"
#include "generator/sweep.h"

namespace quillon::generator {

void SynthesizeLibrary(std::span<const float> points, const SynthesisChannel& channel,
                       const SynthesisFrame& frame, std::span<float> accumulator) {
  const GeneratorSettings& settings = *frame.settings;
  const auto count = static_cast<std::int64_t>(points.size());
  const auto p = static_cast<double>(count);
  const double fixedFrequency =
      channel.channel == Channel::A ? settings.frequencyA : settings.frequencyB;
  double& phase = *channel.phase;
  // With P = 100 points, 441 Hz at 44100 Hz advances one point per sample; a sweep recomputes the
  // step for each sample.
  const double fixedIncrement = p * fixedFrequency / frame.sampleRate;
  for (std::uint32_t i = 0; i < frame.frameCount; ++i) {
    const double increment = settings.sweepEnabled
                                 ? p *
                                       SweepFrequency(settings, channel.channel, frame.bufferIndex,
                                                      i, frame.frameCount) /
                                       frame.sampleRate
                                 : fixedIncrement;
    // Only the run's very first sample starts at 0; every other sample advances from the stored
    // phase.
    double x = (i == 0 && frame.bufferIndex == 0) ? 0.0 : phase + increment;
    x = WrapPhase(x, x / p, [x, p](std::int64_t k) { return x - static_cast<double>(k) * p; });
    phase = x;
    // Rounding in the wrap can leave x a hair outside 0 … P; the point
    // indices stay inside the arrays whatever it does.
    const std::int64_t j = std::clamp(static_cast<std::int64_t>(x), std::int64_t{0}, count - 1);
    // Past the last point the interpolation runs on to the first: x = 99.5 of 100 points blends
    // points 99 and 0 equally.
    const std::int64_t j2 = j + 1 == count ? 0 : j + 1;
    const float from = points[static_cast<std::size_t>(j)];
    const float to = points[static_cast<std::size_t>(j2)];
    accumulator[i] = static_cast<float>(from + (to - from) * (x - static_cast<double>(j)));
  }
}

}  // namespace quillon::generator
