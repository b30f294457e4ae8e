#pragma once
// CalibrationDialog: the "Calibration Setting" dialog's logic. Four edits
// hold the millivolts of full scale for the input and the output at 16 and
// 8 bits. "OK" and "Save" take all four or none: each must be a number from
// 1e-10 to 1e11, checked in the order of CalibrationField, and the first
// one refused gets the framework's message and keeps the dialog open. No
// view redraws: whoever uses the calibration reads it when next it needs
// it. "Save" also writes the calibration half of the configuration file.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/ui.h"
#include "settings/calibration_settings.h"
#include "settings/display_settings.h"

namespace quillon::settings {

// The edits, in the order their values are taken.
enum class CalibrationField : std::size_t { Input16, Input8, Output16, Output8 };
inline constexpr std::size_t kCalibrationFieldCount = 4;

// The edits' texts, by CalibrationField.
using CalibrationTexts = std::array<std::string, kCalibrationFieldCount>;

inline constexpr double kLeastCalibration = 1e-10;  // mV
inline constexpr double kMostCalibration = 1e11;

class CalibrationDialog {
 public:
  CalibrationDialog(CalibrationSettings& calibration, const DisplaySettings& display,
                    platform::Ui& ui, std::string programDirectory);

  // The window opens: the edits show the settings.
  void Open();
  // "Default": 1000 mV in every edit, nothing applied.
  void Default();
  // "OK" and "Save" with what the edits hold: nullopt when applied (and,
  // for Save, written); otherwise the edit refused, after its message.
  std::optional<CalibrationField> Ok(const CalibrationTexts& shown);
  std::optional<CalibrationField> Save(const CalibrationTexts& shown);

  const CalibrationTexts& Texts() const { return texts_; }

 private:
  std::optional<CalibrationField> Apply(const CalibrationTexts& shown);

  CalibrationSettings& calibration_;
  const DisplaySettings& display_;
  platform::Ui& ui_;
  std::string programDirectory_;
  CalibrationTexts texts_;
};

}  // namespace quillon::settings
