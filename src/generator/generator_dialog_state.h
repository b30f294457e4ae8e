#pragma once
// What the three pages of the generator dialog show: the member copies of
// their controls' values (texts as the boxes hold them, slider positions,
// list selections, check states) and which controls are enabled. The pages'
// rules change these; a toolkit's dialog shows them and reports what the
// user does. Apply steps copy them into GeneratorSettings.
#include <cstdint>
#include <string>

#include "generator/generator_settings.h"

namespace quillon::generator {

enum class GeneratorChannel { A, B };

// A box of the function page: a drop-down whose text may be typed, and the
// slider beside it.
struct ValueBox {
  std::string text;
  int slider = 0;  // 0 … 100
  bool enabled = true;
};

struct FunctionPageState {
  int waveformA = kSine;  // list selections: WaveformCodes
  int waveformB = kNone;
  ValueBox frequencyA, frequencyB;  // Hz
  ValueBox amplitudeA, amplitudeB;  // mV
  ValueBox phase;                   // degrees
  bool sweep = false;               // "Sweep"
  bool display = false;             // "Display in Oscilloscope"
  std::string fileName;             // the tone or library file shown at the bottom
  // The frequencies last entered on the page; the phase needs them equal.
  std::int64_t lastFrequencyA = 0;
  std::int64_t lastFrequencyB = 0;

  struct Enabled {
    bool waveformA = true, waveformB = true, browse = false;
    bool frequencyLabel = true, amplitudeLabel = true, phaseLabel = true;
    bool sweep = true, display = true;
  } enabled;
};

struct SweepPageState {
  std::string startA, startB, endA, endB;  // Hz, as the boxes hold them
  std::string duration;                    // s
  bool linearA = true, linearB = true;

  struct Enabled {
    bool common = false;  // the three labels and the duration box
    bool a = false;       // start A, end A, A's Linear/Log
    bool b = false;
  } enabled;
};

struct SamplingPageState {
  int sampleRate = 2;  // list selections, as the settings' indices
  int channels = 0;
  int resolution = 1;
  bool enabled = true;  // the three lists and their labels
};

}  // namespace quillon::generator
