/*
 * Ties the three pages together. Opening, closing, tab changes, Run and Save move values between
 * the page states and the settings. Every enabling refresh runs through the function, sweep and
 * sampling pages in that order.
 */
#include "generator/generator_dialog.h"

#include "generator/multitone_check.h"
#include "generator/output_format.h"

namespace quillon::generator {

GeneratorDialog::GeneratorDialog(GeneratorSettings& settings, ToneConfiguration& tones,
                                 WaveformLibrary& library,
                                 const settings::CalibrationSettings& calibration, platform::Ui& ui,
                                 GeneratorDialogHost& host)
    : settings_(settings),
      tones_(tones),
      library_(library),
      calibration_(calibration),
      ui_(ui),
      host_(host) {}

void GeneratorDialog::Open() {
  open_ = true;
  ShowSettings();
}

void GeneratorDialog::Close() {
  // Applied before open_ clears, so the settings hold the closing pages' values.
  ApplyPages();
  open_ = false;
}

void GeneratorDialog::ShowSettings() {
  InitFunctionPage();
  InitSweepPage();
  InitSamplingPage();
  RefreshEnabling();
}

void GeneratorDialog::ApplyPages() {
  ApplyFunctionPage();
  ApplySweepPage();
  ApplySamplingPage();
}

void GeneratorDialog::RefreshEnabling() {
  RefreshFunctionPage();
  RefreshSweepPage();
  RefreshSamplingPage();
}

std::string GeneratorDialog::RunCaption() const { return Running() ? "Stop" : "Run"; }

void GeneratorDialog::Run() {
  // The engine applies the pages itself while the window is open.
  host_.ToggleOutput();
  RefreshEnabling();
}

void GeneratorDialog::Save() {
  ApplyPages();
  // After the warning, the pages show the just-applied settings again and nothing is saved.
  if (auto error = MultitoneFrequencyError(settings_, tones_)) {
    ui_.Message(*error, platform::Buttons::Ok, platform::Icon::Warning);
    ShowSettings();
    return;
  }
  std::uint32_t seconds = settings_.sweepDuration;
  // Without a sweep there is no duration, so the host asks for one; a cancel saves nothing.
  if (!settings_.sweepEnabled) {
    const std::optional<std::uint32_t> asked = host_.AskDuration();
    if (!asked) return;
    seconds = *asked;
  }
  const std::optional<platform::Ui::ChosenFile> chosen =
      ui_.SaveFileNameOfType(kGeneratorFileFilter);
  if (!chosen) return;
  // The type follows the filter chosen, whatever the name's extension.
  const GeneratorFileType type =
      chosen->filter == 1 ? GeneratorFileType::Text : GeneratorFileType::Wav;
  host_.SaveToFile({GeneratorFileName(chosen->path, type), type, seconds});
  ShowSettings();
}

std::uint32_t GeneratorDialog::HighestFrequency() const {
  // For example, 44100 Hz gives 22050, and an odd rate rounds down: 11025 gives 5512.
  return GeneratorSampleRate(settings_) / 2;
}

float GeneratorDialog::HighestAmplitude() const {
  // resolutionIndex 0 is 8 bit (kResolutionLabels); any other index uses the 16-bit maximum.
  return settings_.resolutionIndex == 0 ? calibration_.outputMax8 : calibration_.outputMax16;
}

}  // namespace quillon::generator
