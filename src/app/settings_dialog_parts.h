#pragma once
// What the Display and Calibration dialogs share: a heading over a
// separator line, and the buttons "Default", "Save", "OK" and "Cancel".
class QBoxLayout;
class QPushButton;
class QWidget;

namespace quillon::app {

struct SettingsButtons {
  QPushButton* defaults;
  QPushButton* save;
  QPushButton* ok;  // the dialog's default button
  QPushButton* cancel;
};

void AddHeading(QWidget* dialog, QBoxLayout* layout, const char* text);
// The four buttons, in that order, into layout.
SettingsButtons AddSettingsButtons(QWidget* dialog, QBoxLayout* layout);

}  // namespace quillon::app
