/*
 * Sums one channel's tone list into the first frameCount elements of an accumulator for one
 * buffer. SynthesizeTones clears those elements, clamps the count and hands each tone by its
 * waveform code to an Add helper, which adds amplitude × waveform value to every element. The
 * periodic helpers go through RunPhase, which steps the channel's single stored phase
 * (*channel.phase) frame by frame from a fixed or swept frequency and wraps it, so each periodic
 * tone picks up the phase where the tone before it left off. The noise helpers restart their
 * generators in state on every call, from a seed built from calendarSeconds and the channel's
 * noiseStart.
 */
#include "generator/tone_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "generator/phase_wrap.h"
#include "generator/pink_noise.h"
#include "generator/sweep.h"

namespace quillon::generator {

namespace {

// The generator's own values of 2π and π; they decide the phases.
constexpr double kTwoPi = 6.2831852;
constexpr double kPi = 3.1415926;
constexpr int kPinkNoiseRows = 30;

bool Odd(std::int64_t m) { return (m & 1) != 0; }

// Calls tone(i, x) for every frame with the wrapped phase x, after storing
// x as the channel's phase. increment(f) turns the frame's frequency into a
// phase step; wrap(x) brings x into the waveform's range.
template <class Increment, class Wrap, class Tone>
void RunPhase(const ToneEntry& entry, const SynthesisChannel& channel, const SynthesisFrame& frame,
              Increment increment, Wrap wrap, Tone tone) {
  const GeneratorSettings& settings = *frame.settings;
  double& phase = *channel.phase;
  // In buffer 0, frame 0 sets the phase to 0 instead of adding a step, so every periodic tone of
  // the list starts that buffer at phase 0; later buffers carry on from the stored phase.
  const bool firstBuffer = frame.bufferIndex == 0;
  if (!settings.sweepEnabled) {
    // Without a sweep the frequency is fixed, so the step is worked out once per call rather than
    // once per frame.
    const auto step = increment(static_cast<float>(entry.frequency));
    for (std::uint32_t i = 0; i < frame.frameCount; ++i) {
      const double x = (i == 0 && firstBuffer) ? 0.0 : phase + step;
      phase = wrap(x);
      tone(i, phase);
    }
    return;
  }
  for (std::uint32_t i = 0; i < frame.frameCount; ++i) {
    // With a sweep the frequency can change on every frame, so the step is worked out again for
    // each frame from SweepFrequency.
    const auto f = static_cast<float>(
        SweepFrequency(settings, channel.channel, frame.bufferIndex, i, frame.frameCount));
    const double x = (i == 0 && firstBuffer) ? 0.0 : phase + increment(f);
    phase = wrap(x);
    tone(i, phase);
  }
}

void AddSine(const ToneEntry& entry, const SynthesisChannel& channel, const SynthesisFrame& frame,
             std::span<float> acc) {
  const double fs = frame.sampleRate;
  const double amplitude = entry.relativeAmplitude;
  // The offset is added only where the sine is evaluated and is never stored into the phase, so it
  // shifts this channel's output without changing the running phase that other tones continue.
  const double shift = channel.phaseOffset * kTwoPi;
  RunPhase(
      entry, channel, frame, [fs](float f) { return f * kTwoPi / fs; },
      [](double x) {
        // The phase is kept in radians; the lambda takes k whole turns off x, written as 2·k·kPi.
        return WrapPhase(x, x * (1 / kTwoPi),
                         [x](std::int64_t k) { return x - 2.0 * static_cast<double>(k) * kPi; });
      },
      [&](std::uint32_t i, double x) {
        acc[i] = static_cast<float>(amplitude * std::sin(x + shift) + acc[i]);
      });
}

// Phase measured in half periods, so one period is 2 and wrapping removes k periods of 2.
double WrapHalfPeriods(double x) {
  return WrapPhase(x, x * 0.5, [x](std::int64_t k) { return x - 2.0 * static_cast<double>(k); });
}

void AddSquare(const ToneEntry& entry, const SynthesisChannel& channel, const SynthesisFrame& frame,
               std::span<float> acc) {
  // The step is 2f/fs half periods per frame: 1000 Hz at 48000 Hz gives 1/24, so the level flips
  // every 24 frames.
  const auto fs = static_cast<float>(frame.sampleRate);
  const float amplitude = entry.relativeAmplitude;
  const double shift = 2.0f * channel.phaseOffset;
  RunPhase(
      entry, channel, frame, [fs](float f) { return (f * 2.0f) / fs; }, WrapHalfPeriods,
      [&](std::uint32_t i, double x) {
        // Truncating to an integer gives the half period: x = 0.5 gives 0, which is even and adds
        // +amplitude; x = 1.3 gives 1, which is odd and adds −amplitude.
        acc[i] =
            Odd(static_cast<std::int64_t>(x + shift)) ? acc[i] - amplitude : acc[i] + amplitude;
      });
}

void AddTriangle(const ToneEntry& entry, const SynthesisChannel& channel,
                 const SynthesisFrame& frame, std::span<float> acc) {
  const auto fs = static_cast<float>(frame.sampleRate);
  const double amplitude = entry.relativeAmplitude;
  const double shift = 2.0f * channel.phaseOffset;
  // 1/((fs/f)·0.5) is again 2f/fs half periods per frame: 48000/1000 = 48, times 0.5 is 24, so the
  // step is 1/24.
  RunPhase(
      entry, channel, frame, [fs](float f) { return 1.0f / ((fs / f) * 0.5f); }, WrapHalfPeriods,
      [&](std::uint32_t i, double x) {
        // Even half periods rise from −1 to 1 and odd ones fall. The +0.5 makes phase 0 read 0 on
        // the way up: x = 0 gives v = 0, x = 0.5 gives 1, and x = 1.5 gives −1.
        const double y = x + 0.5 + shift;
        const auto m = static_cast<std::int64_t>(y);
        const double rise = y - static_cast<double>(m);
        const double v = Odd(m) ? 1.0 - 2.0 * rise : 2.0 * rise - 1.0;
        acc[i] = static_cast<float>(amplitude * v + acc[i]);
      });
}

void AddSawTooth(const ToneEntry& entry, const SynthesisChannel& channel,
                 const SynthesisFrame& frame, std::span<float> acc) {
  const auto fs = static_cast<float>(frame.sampleRate);
  const double amplitude = entry.relativeAmplitude;
  const double shift = channel.phaseOffset;
  // The phase is kept in whole periods, so the step is f/fs and wrapping removes whole periods.
  RunPhase(
      entry, channel, frame, [fs](float f) { return 1.0f / (fs / f); },
      [](double x) {
        return WrapPhase(x, x, [x](std::int64_t k) { return x - static_cast<double>(k); });
      },
      [&](std::uint32_t i, double x) {
        const double y = x + 0.5 + shift;
        // v = 2·frac(y) − 1: x = 0 gives 0, which rises toward 1 as x nears 0.5 and then jumps to
        // −1.
        const double v = 2.0 * (y - static_cast<double>(static_cast<std::int64_t>(y))) - 1.0;
        acc[i] = static_cast<float>(amplitude * v + acc[i]);
      });
}

std::uint32_t NoiseStart(const SynthesisChannel& channel, SynthesisState& state) {
  return static_cast<std::uint32_t>(state.calendarSeconds() + channel.noiseStart);
}

void AddWhiteNoise(const ToneEntry& entry, const SynthesisChannel& channel,
                   const SynthesisFrame& frame, SynthesisState& state, std::span<float> acc) {
  // The generator is restarted from its seed on every call, not continued from the buffer before.
  state.uniform.Start(NoiseStart(channel, state));
  const double amplitude = entry.relativeAmplitude;
  // Scales a Next() value so that 0 gives −0.5 and 32767 gives +0.5.
  constexpr auto kUnit = static_cast<float>(1.0 / 32767);
  for (std::uint32_t i = 0; i < frame.frameCount; ++i) {
    const float v = static_cast<float>(state.uniform.Next()) * kUnit - 0.5f;
    acc[i] = static_cast<float>(amplitude * v + acc[i]);
  }
}

void AddPinkNoise(const ToneEntry& entry, const SynthesisChannel& channel,
                  const SynthesisFrame& frame, SynthesisState& state, std::span<float> acc) {
  state.random.value = NoiseStart(channel, state);
  // The pink-noise rows are reset on every call along with the seed, so nothing carries over from
  // the buffer before.
  PinkNoiseInit(state.pink, kPinkNoiseRows);
  const float amplitude = entry.relativeAmplitude;
  for (std::uint32_t i = 0; i < frame.frameCount; ++i) {
    acc[i] = amplitude * PinkNoiseNext(state.pink, state.random) + acc[i];
  }
}

}  // namespace

void SynthesizeTones(const ToneList& list, const SynthesisChannel& channel,
                     const SynthesisFrame& frame, SynthesisState& state,
                     std::span<float> accumulator) {
  // first() requires the accumulator to hold at least frameCount elements.
  const std::span<float> acc = accumulator.first(frame.frameCount);
  std::fill(acc.begin(), acc.end(), 0.0f);
  const int count = std::clamp(list.count, 0, kMaxTones);
  for (int t = 0; t < count; ++t) {
    const ToneEntry& entry = list.tones[static_cast<std::size_t>(t)];
    switch (entry.waveform) {
      case kSine: AddSine(entry, channel, frame, acc); break;
      case kSquare: AddSquare(entry, channel, frame, acc); break;
      case kTriangle: AddTriangle(entry, channel, frame, acc); break;
      case kSawTooth: AddSawTooth(entry, channel, frame, acc); break;
      case kWhiteNoise: AddWhiteNoise(entry, channel, frame, state, acc); break;
      case kPinkNoise: AddPinkNoise(entry, channel, frame, state, acc); break;
      case kMultiTones:
      case kWFLibrary: break;
      // Only what the tones before this one added is lost; tones after it still add to the cleared
      // buffer.
      default: std::fill(acc.begin(), acc.end(), 0.0f); break;  // "None" and unknown codes
    }
  }
}

}  // namespace quillon::generator
