#pragma once
// GeneratorContext: the records a generator run reads, passed as one. The
// program's instance refers to the program-wide records; the playback engine
// builds a second one over its own copies for the sweep it plays, and tests
// build theirs. The context holds references only: the records belong to
// the caller and must outlive it.
//
// What a run may change: a start makes a sweep duration of 0 into 1
// (CheckRunStart), and the single-tone waveforms write their tone into
// slot 0 of each tone list (SynthesizeBuffer). The library and the
// calibration are only read.
#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "generator/waveform_library.h"
#include "settings/calibration_settings.h"

namespace quillon::generator {

struct GeneratorContext {
  GeneratorSettings& settings;
  ToneConfiguration& tones;
  const WaveformLibrary& library;
  // The output's full scale at 8 and 16 bits sets the amplitude of the
  // samples and the scale written into a WAV file.
  const settings::CalibrationSettings& calibration;
};

}  // namespace quillon::generator
