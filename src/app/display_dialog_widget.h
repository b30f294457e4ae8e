#pragma once
// The "Display Setting" dialog's window: five colour swatches that open the
// colour chooser when clicked, the draw mode's radio pair, four option
// check boxes, and "Default", "Save", "OK", "Cancel" at the right. It binds
// its controls to the dialog's logic (settings/display_dialog.h).
#include <QDialog>
#include <array>

#include "settings/display_dialog.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace quillon::app {

class DisplayDialogWidget : public QDialog {
  Q_OBJECT
 public:
  DisplayDialogWidget(settings::DisplayDialog& dialog, QWidget* parent);

 private:
  // What the option controls show now.
  settings::DisplayOptions Options() const;
  void ShowColours();
  void ShowOptions(const settings::DisplayOptions& options);

  settings::DisplayDialog& dialog_;
  std::array<QPushButton*, settings::kSwatchCount> swatches_{};
  QButtonGroup* drawMode_;
  QCheckBox* invert_;
  QCheckBox* autoRun_;
  QCheckBox* removeDc_;
  QCheckBox* recordLength_;
};

}  // namespace quillon::app
