#pragma once
// The generator dialog's "Sampling" page as widgets: the lists "Sampling
// Frequency", "Sampling Channels" and "Sampling Resolution".
#include <QWidget>
#include <functional>

#include "generator/generator_dialog.h"

class QComboBox;
class QLabel;

namespace quillon::app {

class SamplingPageWidget : public QWidget {
  Q_OBJECT
 public:
  SamplingPageWidget(generator::GeneratorDialog& dialog, std::function<void()> changed,
                     QWidget* parent);
  void Show(const generator::SamplingPageState& page);

 private:
  generator::GeneratorDialog& dialog_;
  std::function<void()> changed_;
  QComboBox* rate_ = nullptr;
  QComboBox* channels_ = nullptr;
  QComboBox* resolution_ = nullptr;
  std::vector<QLabel*> labels_;
};

}  // namespace quillon::app
