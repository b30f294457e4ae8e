#pragma once
// What the steps of one buffer need to know about the channel they work on.
// Internal to the synthesis.
#include <cstdint>
#include <span>

#include "generator/generator_settings.h"
#include "generator/output_format.h"
#include "generator/sweep.h"

namespace quillon::generator {

struct SynthesisChannel {
  Channel channel = Channel::A;
  double* phase = nullptr;  // the channel's running phase in SynthesisState
  float phaseOffset = 0;    // periods channel B leads A by; 0 for A
  int noiseStart = 0;       // added to the calendar time: 0 for A, 1 for B
  float scale8 = 0;
  float scale16 = 0;
};

// Everything that is the same for both channels of a buffer.
struct SynthesisFrame {
  const GeneratorSettings* settings = nullptr;
  double sampleRate = 0;
  std::uint32_t bufferIndex = 0;
  std::uint32_t frameCount = 0;
};

}  // namespace quillon::generator
