#pragma once
// The "Signal Generator Setting" dialog as widgets: the tabs "Function",
// "Sweep" and "Sampling" above the buttons "Save", "Run" and "Ok". It shows
// the dialog's logic (generator::GeneratorDialog) and passes the user's
// actions to it; the logic outlives the window.
#include <QDialog>

#include "generator/generator_dialog.h"

class QPushButton;
class QTabWidget;

namespace quillon::app {

class FunctionPageWidget;
class SweepPageWidget;
class SamplingPageWidget;

class GeneratorDialogWidget : public QDialog {
  Q_OBJECT
 public:
  GeneratorDialogWidget(generator::GeneratorDialog& dialog, QWidget* parent);
  // Every page, and the Run button's caption, show the logic's state.
  void Sync();
  QPushButton* RunButton() const { return run_; }

 private:
  generator::GeneratorDialog& dialog_;
  QTabWidget* tabs_ = nullptr;
  FunctionPageWidget* function_ = nullptr;
  SweepPageWidget* sweep_ = nullptr;
  SamplingPageWidget* sampling_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* run_ = nullptr;
};

}  // namespace quillon::app
