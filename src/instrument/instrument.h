#pragma once
// The program-wide records of one instrument, gathered in one object that is
// passed to whoever needs them, so that each test can build its own. It sits
// above the panel, the settings and the generator whose records it holds.
#include <string>

#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "generator/waveform_library.h"
#include "panel/panel_settings.h"
#include "panel/sampling_parameters.h"
#include "settings/calibration_settings.h"
#include "settings/display_settings.h"

namespace quillon::instrument {

struct Instrument {
  panel::PanelSettings panel = panel::MakeDefaultPanel();
  settings::DisplaySettings display;
  settings::CalibrationSettings calibration;
  generator::GeneratorSettings generator;
  generator::ToneConfiguration tones;
  generator::WaveformLibrary library;
  panel::SamplingParameters sampling;
  panel::TriggerParameters trigger;

  // Set while the document has been neither read from nor written to a file;
  // suppresses the save prompt.
  bool newDocumentFlag = true;

  // Where "default.psf", "default.tcf" and "Tolva.cfg" live, with a trailing '/'.
  std::string programDirectory;
};

}  // namespace quillon::instrument
