#pragma once
// The generator dialog's "Sweep" page as widgets: start and end frequencies
// of A and B, each channel's Linear/Log pair and the duration. A box is
// checked when it is left.
#include <QWidget>
#include <functional>

#include "generator/generator_dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillon::app {

class SweepPageWidget : public QWidget {
  Q_OBJECT
 public:
  SweepPageWidget(generator::GeneratorDialog& dialog, std::function<void()> changed,
                  QWidget* parent);
  void Show(const generator::SweepPageState& page);

 private:
  QLineEdit* MakeFrequencyBox(generator::SweepField field, const char* name);

  generator::GeneratorDialog& dialog_;
  std::function<void()> changed_;
  QLineEdit* startA_ = nullptr;
  QLineEdit* startB_ = nullptr;
  QLineEdit* endA_ = nullptr;
  QLineEdit* endB_ = nullptr;
  QLineEdit* duration_ = nullptr;
  QRadioButton* linearA_ = nullptr;
  QRadioButton* logA_ = nullptr;
  QRadioButton* linearB_ = nullptr;
  QRadioButton* logB_ = nullptr;
  QLabel* startLabel_ = nullptr;
  QLabel* endLabel_ = nullptr;
  QLabel* durationLabel_ = nullptr;
};

}  // namespace quillon::app
