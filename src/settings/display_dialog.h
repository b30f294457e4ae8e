#pragma once
// DisplayDialog: the "Display Setting" dialog's logic. It edits a copy of
// DisplaySettings: five colours picked with the colour chooser, the draw
// mode and four options. Nothing reaches the settings before "OK" or
// "Save"; then the views redraw and the frame refreshes its controls (the
// record length box follows one of the options). "Save" also writes the
// display half of the configuration file and leaves the dialog open.
//
// The check boxes and radio buttons keep their own states until the
// settings are applied, as a dialog's controls do; "Default" and opening
// set them from the dialog's copy.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "settings/calibration_settings.h"
#include "settings/display_settings.h"

namespace quillon::settings {

// The swatches, top to bottom.
enum class Swatch : std::size_t { Background, ChannelA, ChannelB, Grid, Text };
inline constexpr std::size_t kSwatchCount = 5;

struct DisplayOptions {
  DrawMode drawMode = DrawMode::AllPoints;
  bool invertInput = false;
  bool autoRunAtStartup = false;
  bool removeDcInSpectrum = true;
  bool recordLengthViaPoint = false;
};

struct DisplayDialogState {
  std::array<Colour, kSwatchCount> colours{};
  DisplayOptions options;
};

class DisplayDialog {
 public:
  // applied: after the settings changed, so that the views and controls
  // show them. programDirectory: where the configuration file lies.
  DisplayDialog(DisplaySettings& display, const CalibrationSettings& calibration, platform::Ui& ui,
                std::string programDirectory, std::function<void()> applied);

  // The window opens: the copy from the settings.
  void Open();
  // A swatch tapped: the chooser, starting at its colour; a confirmed
  // colour replaces it in the copy.
  void ChooseColour(Swatch swatch);
  // "Default": the program's colours and options in the copy.
  void Default();
  // "OK" and "Save" with what the option controls show.
  void Ok(const DisplayOptions& shown);
  void Save(const DisplayOptions& shown);

  const DisplayDialogState& State() const { return state_; }

 private:
  void Apply(const DisplayOptions& shown);

  DisplaySettings& display_;
  const CalibrationSettings& calibration_;
  platform::Ui& ui_;
  std::string programDirectory_;
  std::function<void()> applied_;
  DisplayDialogState state_;
};

}  // namespace quillon::settings
