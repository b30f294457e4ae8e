#pragma once
// The signal generator's parameters: one instance for the whole run, edited
// by the generator dialog and stored in panel setting files.
#include <cstdint>
#include <string>

namespace quillon::generator {

// Waveform codes; their labels are the generator's waveform list.
enum WaveformCode : int {
  kNone = 0,
  kSine = 1,
  kSquare = 2,
  kTriangle = 3,
  kSawTooth = 4,
  kWhiteNoise = 5,
  kPinkNoise = 6,
  kMultiTones = 7,
  kWFLibrary = 8,
};

struct GeneratorSettings {
  int resolutionIndex = 1;  // 0 "8 Bit", 1 "16 Bit"
  int channelsIndex = 0;    // 0 "A", 1 "A&B"
  int sampleRateIndex = 2;  // "11025 Hz" ... "96000 Hz"
  int waveformIndexA = kSine;
  int waveformIndexB = kNone;
  std::uint32_t frequencyA = 1000;  // Hz
  std::uint32_t frequencyB = 1000;
  std::uint32_t amplitudeA = 1000;  // mV peak
  std::uint32_t amplitudeB = 1000;
  std::int32_t phaseDifference = 0;  // degrees, B relative to A
  bool sweepEnabled = false;
  bool displayInOscilloscope = false;
  std::uint32_t sweepStartA = 100;
  std::uint32_t sweepStartB = 100;
  std::uint32_t sweepEndA = 1000;
  std::uint32_t sweepEndB = 1000;
  std::uint32_t sweepDuration = 1;  // whole seconds
  bool sweepLinearA = true;
  bool sweepLinearB = true;
  std::string sourceFileName;  // last tone configuration or library file
};

}  // namespace quillon::generator
