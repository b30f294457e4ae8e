#pragma once
// The program-wide records of one instrument, gathered in one object that is
// passed to whoever needs them, so that each test can build its own.
#include <string>

#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "generator/waveform_library.h"
#include "panel/panel_settings.h"
#include "panel/sampling_parameters.h"
#include "settings/calibration_settings.h"
#include "settings/display_settings.h"

namespace quillon::panel {

struct Instrument {
  PanelSettings panel = MakeDefaultPanel();
  settings::DisplaySettings display;
  settings::CalibrationSettings calibration;
  generator::GeneratorSettings generator;
  generator::ToneConfiguration tones;
  generator::WaveformLibrary library;
  SamplingParameters sampling;
  TriggerParameters trigger;

  // Start-up phase counter. 0 and 1: the next view initial update takes its
  // display settings from the panel and adds 1; 2 or more: views reset to
  // their defaults and auto-run is allowed; −1: a panel file was just loaded
  // from the menu and the next new document applies it without a reset.
  int startupPhase = 0;

  // Set while the document has been neither read from nor written to a file;
  // suppresses the save prompt.
  bool newDocumentFlag = true;

  // Where "default.psf", "default.tcf" and "Tolva.cfg" live, with a trailing '/'.
  std::string programDirectory;
};

}  // namespace quillon::panel
