/*
 * Holds an editable copy of the display settings and copies it into the shared DisplaySettings
 * only on OK or Save. Open and Default fill the copy through StateOf, and the colour chooser
 * writes into it. Apply takes the colours from the copy and the options from the controls, then
 * calls the applied callback. Save applies before writing, so the file receives the new values.
 */
#include "settings/display_dialog.h"

#include "settings/configuration_file.h"

namespace quillon::settings {
namespace {

// The settings' colour of each swatch, in the swatches' order.
constexpr std::array<Colour DisplaySettings::*, kSwatchCount> kSwatchColours = {
    &DisplaySettings::backgroundColor, &DisplaySettings::channelAColor,
    &DisplaySettings::channelBColor, &DisplaySettings::gridColor, &DisplaySettings::textColor};

DisplayDialogState StateOf(const DisplaySettings& d) {
  DisplayDialogState s;
  // kSwatchColours maps swatch i to its settings colour through member pointers, so the Swatch
  // order and this table must agree.
  for (std::size_t i = 0; i < kSwatchCount; ++i) s.colours[i] = d.*kSwatchColours[i];
  // The values are listed in DisplayOptions' field order, which differs from the order in
  // DisplaySettings.
  s.options = {d.drawMode, d.invertInput, d.autoRunAtStartup, d.removeDcInSpectrum,
               d.recordLengthViaPoint};
  return s;
}

}  // namespace

DisplayDialog::DisplayDialog(DisplaySettings& display, const CalibrationSettings& calibration,
                             platform::Ui& ui, std::string programDirectory,
                             std::function<void()> applied)
    : display_(display),
      calibration_(calibration),
      ui_(ui),
      programDirectory_(std::move(programDirectory)),
      applied_(std::move(applied)) {}

void DisplayDialog::Open() { state_ = StateOf(display_); }

void DisplayDialog::ChooseColour(Swatch swatch) {
  Colour& colour = state_.colours[static_cast<std::size_t>(swatch)];
  // A cancelled chooser returns nothing, which leaves the swatch as it was.
  if (const std::optional<std::uint32_t> chosen = ui_.ChooseColour(colour)) colour = *chosen;
}

// Draw mode therefore becomes OnePointPerColumn and auto-run comes on, unlike the member defaults
// of DisplayOptions.
void DisplayDialog::Default() {
  // The program's defaults are DisplaySettings' own.
  state_ = StateOf(DisplaySettings{});
}

void DisplayDialog::Apply(const DisplayOptions& shown) {
  state_.options = shown;
  for (std::size_t i = 0; i < kSwatchCount; ++i) display_.*kSwatchColours[i] = state_.colours[i];
  display_.drawMode = shown.drawMode;
  display_.invertInput = shown.invertInput;
  display_.autoRunAtStartup = shown.autoRunAtStartup;
  display_.removeDcInSpectrum = shown.removeDcInSpectrum;
  display_.recordLengthViaPoint = shown.recordLengthViaPoint;
  if (applied_) applied_();
}

void DisplayDialog::Ok(const DisplayOptions& shown) { Apply(shown); }

// The result of the write is dropped.
void DisplayDialog::Save(const DisplayOptions& shown) {
  Apply(shown);
  // A file that cannot be written is not reported.
  SaveDisplayPart(programDirectory_, display_, calibration_);
}

}  // namespace quillon::settings
