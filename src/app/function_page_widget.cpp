/*
 * Builds the generator's Function page and sends every widget signal to the GeneratorDialog it
 * borrows, calling changed_ after each completed action so the owner can refresh all pages. Each
 * value is a Box, an editable combo paired with a 0..100 slider. MakeBox builds it from three
 * callbacks: set while typing, leave when editing ends, and slide when the slider moves.
 * MakeChannelBox binds those callbacks to a channel through member-function pointers. Show writes
 * a FunctionPageState back with signals blocked, so refreshing the widgets does not call the
 * dialog again.
 */
#include "app/function_page_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "generator/generator_choices.h"
#include "generator/waveform_labels.h"
#include "platform/qt/qt_text.h"

namespace quillon::app {

using generator::GeneratorChannel;
using platform::qt::ToQString;

FunctionPageWidget::FunctionPageWidget(generator::GeneratorDialog& dialog,
                                       std::function<void()> changed, QWidget* parent)
    : QWidget(parent), dialog_(dialog), changed_(std::move(changed)) {
  using G = GeneratorChannel;
  auto& d = dialog_;
  // The choice arrays are copied into vectors because that is the list type MakeBox takes for all
  // three quantities.
  const std::vector<std::int32_t> hz(generator::kFrequencyChoices.begin(),
                                     generator::kFrequencyChoices.end());
  const std::vector<std::int32_t> mv(generator::kAmplitudeChoices.begin(),
                                     generator::kAmplitudeChoices.end());
  const std::vector<std::int32_t> deg(generator::kPhaseChoices.begin(),
                                      generator::kPhaseChoices.end());

  waveformA_ = MakeWaveformList(G::A);
  waveformB_ = MakeWaveformList(G::B);
  browse_ = new QPushButton(QStringLiteral("..."), this);
  browse_->setObjectName(QStringLiteral("browse"));
  connect(browse_, &QPushButton::clicked, this, [this] {
    dialog_.Browse();
    changed_();
  });
  using D = generator::GeneratorDialog;
  // Each ChannelBoxCalls names the dialog's three calls for one quantity. The A and B boxes share
  // it and differ only in the channel bound in MakeChannelBox.
  const ChannelBoxCalls frequency{&D::SetFrequencyText, &D::LeaveFrequency,
                                  &D::MoveFrequencySlider};
  const ChannelBoxCalls amplitude{&D::SetAmplitudeText, &D::LeaveAmplitude,
                                  &D::MoveAmplitudeSlider};
  frequencyA_ = MakeChannelBox(hz, G::A, frequency);
  frequencyB_ = MakeChannelBox(hz, G::B, frequency);
  amplitudeA_ = MakeChannelBox(mv, G::A, amplitude);
  amplitudeB_ = MakeChannelBox(mv, G::B, amplitude);
  // The phase is checked as it is typed; leaving it has nothing more to check.
  phase_ = MakeBox(
      deg, Qt::Horizontal, [&d](std::string t) { d.SetPhaseText(std::move(t)); }, [] {},
      [&d](int p) { d.MovePhaseSlider(p); });
  // Pointers to the Box members let one loop name both the combo and its slider, the slider taking
  // the combo's name plus "Slider"; for example "phase" gives "phaseSlider".
  for (const auto& [box, name] :
       {std::pair{&frequencyA_, "frequencyA"}, std::pair{&frequencyB_, "frequencyB"},
        std::pair{&amplitudeA_, "amplitudeA"}, std::pair{&amplitudeB_, "amplitudeB"},
        std::pair{&phase_, "phase"}}) {
    box->combo->setObjectName(QString::fromLatin1(name));
    box->slider->setObjectName(QString::fromLatin1(name) + QStringLiteral("Slider"));
  }

  frequencyLabel_ = new QLabel(QStringLiteral("Output Frequency (Hz)"), this);
  amplitudeLabel_ = new QLabel(QStringLiteral("Output Amplitude (mV)"), this);
  phaseLabel_ = new QLabel(QStringLiteral("Phase Difference (Degree)"), this);
  sweep_ = new QCheckBox(QStringLiteral("Sweep"), this);
  display_ = new QCheckBox(QStringLiteral("Display in Oscilloscope"), this);
  connect(sweep_, &QCheckBox::clicked, this, [this](bool on) {
    dialog_.SetSweep(on);
    changed_();
  });
  connect(display_, &QCheckBox::clicked, this, [this](bool on) {
    dialog_.SetDisplay(on);
    changed_();
  });
  fileName_ = new QLabel(this);
  fileName_->setObjectName(QStringLiteral("fileName"));

  // Frequency A and amplitude A slide on the left, amplitude B and
  // frequency B on the right; the phase slides across the bottom.
  auto* grid = new QGridLayout(this);
  grid->addWidget(frequencyA_.slider, 0, 0, 8, 1);
  grid->addWidget(amplitudeA_.slider, 0, 1, 8, 1);
  grid->addWidget(new QLabel(QStringLiteral("Waveform"), this), 0, 2, 1, 3, Qt::AlignHCenter);
  grid->addWidget(waveformA_, 1, 2);
  grid->addWidget(browse_, 1, 3);
  grid->addWidget(waveformB_, 1, 4);
  grid->addWidget(frequencyLabel_, 2, 2, 1, 3, Qt::AlignHCenter);
  grid->addWidget(frequencyA_.combo, 3, 2);
  grid->addWidget(frequencyB_.combo, 3, 4);
  grid->addWidget(amplitudeLabel_, 4, 2, 1, 3, Qt::AlignHCenter);
  grid->addWidget(amplitudeA_.combo, 5, 2);
  grid->addWidget(amplitudeB_.combo, 5, 4);
  grid->addWidget(phaseLabel_, 6, 2, 1, 3, Qt::AlignHCenter);
  grid->addWidget(phase_.combo, 7, 3);
  grid->addWidget(amplitudeB_.slider, 0, 5, 8, 1);
  grid->addWidget(frequencyB_.slider, 0, 6, 8, 1);
  grid->addWidget(phase_.slider, 8, 0, 1, 7);
  grid->addWidget(sweep_, 9, 2);
  grid->addWidget(display_, 9, 4);
  grid->addWidget(fileName_, 10, 0, 1, 7);
}

QComboBox* FunctionPageWidget::MakeWaveformList(GeneratorChannel channel) {
  auto* list = new QComboBox(this);
  list->setObjectName(channel == GeneratorChannel::A ? QStringLiteral("waveformA")
                                                     : QStringLiteral("waveformB"));
  for (const std::string_view label : generator::kWaveformLabels) list->addItem(ToQString(label));
  // activated fires only on a user's choice, not on setCurrentIndex. The row index goes to the
  // dialog as the waveform code, so the codes must follow kWaveformLabels' order.
  connect(list, &QComboBox::activated, this, [this, channel](int index) {
    dialog_.ChooseWaveform(channel, index);
    changed_();
  });
  return list;
}

FunctionPageWidget::Box FunctionPageWidget::MakeChannelBox(const std::vector<std::int32_t>& choices,
                                                           GeneratorChannel channel,
                                                           const ChannelBoxCalls& calls) {
  generator::GeneratorDialog& d = dialog_;
  return MakeBox(
      choices, Qt::Vertical,
      [&d, channel, set = calls.set](std::string t) { (d.*set)(channel, std::move(t)); },
      [&d, channel, leave = calls.leave] { (d.*leave)(channel); },
      [&d, channel, slide = calls.slide](int p) { (d.*slide)(channel, p); });
}

FunctionPageWidget::Box FunctionPageWidget::MakeBox(const std::vector<std::int32_t>& choices,
                                                    Qt::Orientation orientation,
                                                    std::function<void(std::string)> set,
                                                    std::function<void()> leave,
                                                    std::function<void(int)> slide) {
  Box box;
  box.combo = new QComboBox(this);
  box.combo->setEditable(true);
  // NoInsert keeps typed values out of the list, so the list always holds just the given choices.
  box.combo->setInsertPolicy(QComboBox::NoInsert);
  for (const std::int32_t v : choices) box.combo->addItem(QString::number(v));
  // textEdited fires only for typing, not for setEditText, and passes on each keystroke's text
  // without calling changed_; the page refreshes when editing finishes.
  connect(box.combo->lineEdit(), &QLineEdit::textEdited, this,
          [set](const QString& t) { set(t.toStdString()); });
  // editingFinished comes on Return or when the edit loses focus; that is when the dialog checks
  // the value and all pages redraw.
  connect(box.combo->lineEdit(), &QLineEdit::editingFinished, this, [this, leave] {
    leave();
    changed_();
  });
  // Picking a list entry is handled as typing it and leaving at once, so the dialog sees the same
  // pair of calls as for a typed value.
  connect(box.combo, &QComboBox::textActivated, this, [this, set, leave](const QString& t) {
    set(t.toStdString());
    leave();
    changed_();
  });
  box.slider = new QSlider(orientation, this);
  box.slider->setRange(0, 100);
  // A vertical slider's top (position 0) is its largest value.
  box.slider->setInvertedAppearance(orientation == Qt::Vertical);
  // valueChanged also fires on setValue, which is why ShowBox blocks the slider while it writes
  // the state back.
  connect(box.slider, &QSlider::valueChanged, this, [this, slide](int p) {
    slide(p);
    changed_();
  });
  return box;
}

void FunctionPageWidget::ShowBox(const Box& box, const generator::ValueBox& state) {
  // The three blockers cover the combo, its line edit and the slider. They are released in reverse
  // order when ShowBox returns, so no signal from setValue reaches the dialog or changed_ in
  // between.
  const QSignalBlocker comboBlock(box.combo);
  const QSignalBlocker editBlock(box.combo->lineEdit());
  const QSignalBlocker sliderBlock(box.slider);
  // When the text already matches, the edit is left untouched, with its cursor and selection.
  if (box.combo->currentText() != ToQString(state.text))
    box.combo->setEditText(ToQString(state.text));
  box.slider->setValue(state.slider);
  box.combo->setEnabled(state.enabled);
  box.slider->setEnabled(state.enabled);
}

void FunctionPageWidget::Show(const generator::FunctionPageState& page) {
  // Each tuple holds a list, the waveform code used as its row index, and whether the list may be
  // used.
  for (const auto& [list, code, enabled] :
       {std::tuple{waveformA_, page.waveformA, page.enabled.waveformA},
        std::tuple{waveformB_, page.waveformB, page.enabled.waveformB}}) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(code);
    list->setEnabled(enabled);
  }
  browse_->setEnabled(page.enabled.browse);
  ShowBox(frequencyA_, page.frequencyA);
  ShowBox(frequencyB_, page.frequencyB);
  ShowBox(amplitudeA_, page.amplitudeA);
  ShowBox(amplitudeB_, page.amplitudeB);
  ShowBox(phase_, page.phase);
  frequencyLabel_->setEnabled(page.enabled.frequencyLabel);
  amplitudeLabel_->setEnabled(page.enabled.amplitudeLabel);
  phaseLabel_->setEnabled(page.enabled.phaseLabel);
  // setChecked does not emit clicked, so the check boxes need no blockers.
  sweep_->setChecked(page.sweep);
  sweep_->setEnabled(page.enabled.sweep);
  display_->setChecked(page.display);
  display_->setEnabled(page.enabled.display);
  fileName_->setText(ToQString(page.fileName));
}

}  // namespace quillon::app
