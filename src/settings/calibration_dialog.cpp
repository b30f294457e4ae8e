/*
 * Edits the four calibration maxima as text. Open or Default fills texts_ from the current or the
 * default-constructed settings. Apply, which Ok and Save share, parses and range-checks every
 * field before it stores any of them, so a refused entry leaves calibration_ untouched.
 */
#include "settings/calibration_dialog.h"

#include "settings/configuration_file.h"
#include "units/number_text.h"

namespace quillon::settings {
namespace {

// Index i matches CalibrationField value i, which Apply returns for a refused field, so this order
// has to follow that enum.
constexpr std::array<float CalibrationSettings::*, kCalibrationFieldCount> kFieldSettings = {
    &CalibrationSettings::inputMax16, &CalibrationSettings::inputMax8,
    &CalibrationSettings::outputMax16, &CalibrationSettings::outputMax8};

CalibrationTexts TextsOf(const CalibrationSettings& c) {
  CalibrationTexts texts;
  for (std::size_t i = 0; i < kCalibrationFieldCount; ++i)
    texts[i] = units::NumberText(c.*kFieldSettings[i]);
  return texts;
}

}  // namespace

CalibrationDialog::CalibrationDialog(CalibrationSettings& calibration,
                                     const DisplaySettings& display, platform::Ui& ui,
                                     std::string programDirectory)
    : calibration_(calibration),
      display_(display),
      ui_(ui),
      programDirectory_(std::move(programDirectory)) {}

void CalibrationDialog::Open() { texts_ = TextsOf(calibration_); }

// Only the texts change here; calibration_ keeps its values until Apply accepts them.
void CalibrationDialog::Default() { texts_ = TextsOf(CalibrationSettings{}); }

std::optional<CalibrationField> CalibrationDialog::Apply(const CalibrationTexts& shown) {
  // The texts are stored before validation, so a refused entry is shown again as it was typed.
  texts_ = shown;
  std::array<float, kCalibrationFieldCount> taken{};
  for (std::size_t i = 0; i < kCalibrationFieldCount; ++i) {
    const std::optional<double> value = units::ParseNumberText(shown[i]);
    if (!value) {
      ui_.Standard(platform::StandardMessage::EnterNumber);
      return static_cast<CalibrationField>(i);
    }
    // The range test is negated, so a NaN, which compares false both ways, is refused as well.
    if (!(*value >= kLeastCalibration && *value <= kMostCalibration)) {
      ui_.Standard(platform::StandardMessage::NumberBetween, units::NumberText(kLeastCalibration),
                   units::NumberText(kMostCalibration));
      return static_cast<CalibrationField>(i);
    }
    taken[i] = static_cast<float>(*value);
  }
  for (std::size_t i = 0; i < kCalibrationFieldCount; ++i)
    calibration_.*kFieldSettings[i] = taken[i];
  return std::nullopt;
}

std::optional<CalibrationField> CalibrationDialog::Ok(const CalibrationTexts& shown) {
  return Apply(shown);
}

std::optional<CalibrationField> CalibrationDialog::Save(const CalibrationTexts& shown) {
  // Nothing is written to the file unless every field has passed Apply.
  if (auto refused = Apply(shown)) return refused;
  // A file that cannot be written is not reported.
  SaveCalibrationPart(programDirectory_, display_, calibration_);
  return std::nullopt;
}

}  // namespace quillon::settings
