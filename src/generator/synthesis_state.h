#pragma once
// What the synthesis keeps between the buffers of one run: the running phase
// of each channel (in the unit of the waveform last played on it: radians for
// sine, half-periods for square and triangle, periods for sawtooth, points for
// library waveforms), the count of buffers made so far, the float accumulator
// of one buffer, the scale factors of the current buffer, and the random
// sources of the noise waveforms.
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "generator/pink_noise.h"
#include "generator/random_source.h"

namespace quillon::generator {

struct SynthesisState {
  double phaseA = 0;
  double phaseB = 0;
  std::uint32_t bufferIndex = 0;   // the caller adds one after each buffer
  std::vector<float> accumulator;  // one element per frame of a buffer
  float scale8A = 0;
  float scale8B = 0;
  float scale16A = 0;
  float scale16B = 0;
  RandomSource random;
  UniformSource uniform;
  PinkNoise pink;
  // Calendar time in whole seconds; noise starts from it, so buffers made
  // within the same second repeat the same noise. Tests put a fixed clock here.
  std::function<std::int64_t()> calendarSeconds = [] {
    return static_cast<std::int64_t>(std::time(nullptr));
  };
};

}  // namespace quillon::generator
