#pragma once
// The generator dialog's "Function" page as widgets: the waveform lists with
// "..." between them, the frequency, amplitude and phase boxes with their
// sliders, "Sweep", "Display in Oscilloscope" and the file name. Every user
// action goes to the dialog's logic; Show puts its state back on the
// widgets.
#include <QWidget>
#include <functional>

#include "generator/generator_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace quillon::app {

class FunctionPageWidget : public QWidget {
  Q_OBJECT
 public:
  // changed: after every action, so that all pages show the new state.
  FunctionPageWidget(generator::GeneratorDialog& dialog, std::function<void()> changed,
                     QWidget* parent);
  void Show(const generator::FunctionPageState& page);

 private:
  struct Box {
    QComboBox* combo = nullptr;
    QSlider* slider = nullptr;
  };
  QComboBox* MakeWaveformList(generator::GeneratorChannel channel);
  Box MakeBox(const std::vector<std::int32_t>& choices, Qt::Orientation orientation,
              std::function<void(std::string)> set, std::function<void()> leave,
              std::function<void(int)> slide);
  // What a channel's frequency or amplitude box calls on the dialog.
  struct ChannelBoxCalls {
    void (generator::GeneratorDialog::*set)(generator::GeneratorChannel, std::string);
    void (generator::GeneratorDialog::*leave)(generator::GeneratorChannel);
    void (generator::GeneratorDialog::*slide)(generator::GeneratorChannel, int);
  };
  Box MakeChannelBox(const std::vector<std::int32_t>& choices, generator::GeneratorChannel channel,
                     const ChannelBoxCalls& calls);
  void ShowBox(const Box& box, const generator::ValueBox& state);

  generator::GeneratorDialog& dialog_;
  std::function<void()> changed_;
  QComboBox* waveformA_ = nullptr;
  QComboBox* waveformB_ = nullptr;
  QPushButton* browse_ = nullptr;
  Box frequencyA_, frequencyB_, amplitudeA_, amplitudeB_, phase_;
  QLabel* frequencyLabel_ = nullptr;
  QLabel* amplitudeLabel_ = nullptr;
  QLabel* phaseLabel_ = nullptr;
  QCheckBox* sweep_ = nullptr;
  QCheckBox* display_ = nullptr;
  QLabel* fileName_ = nullptr;
};

}  // namespace quillon::app
