#pragma once
// The "Calibration Setting" dialog's window: the input's and the output's
// full-scale millivolts at 8 and 16 bits in two groups, and "Default",
// "Save", "OK", "Cancel" along the bottom. It binds its edits to the
// dialog's logic (settings/calibration_dialog.h); a refused value keeps the
// window open with that edit focused.
#include <QDialog>
#include <array>

#include "settings/calibration_dialog.h"

class QLineEdit;

namespace quillon::app {

class CalibrationDialogWidget : public QDialog {
  Q_OBJECT
 public:
  CalibrationDialogWidget(settings::CalibrationDialog& dialog, QWidget* parent);

 private:
  settings::CalibrationTexts Texts() const;
  void ShowTexts();
  void FocusRefused(std::optional<settings::CalibrationField> refused);

  settings::CalibrationDialog& dialog_;
  std::array<QLineEdit*, settings::kCalibrationFieldCount> edits_{};
};

}  // namespace quillon::app
