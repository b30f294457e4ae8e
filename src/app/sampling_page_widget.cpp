/*
 * Shows the generator dialog's sampling page as three lists, each filled from a fixed label table
 * and bound to one of the dialog's Choose methods. When the user picks an entry, that method gets
 * the index and then the changed callback runs. Show writes a page state back into the lists and
 * enables or greys them and their captions, without emitting their signals.
 */
#include "app/sampling_page_widget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "generator/generator_choices.h"
#include "platform/qt/qt_text.h"

namespace quillon::app {

SamplingPageWidget::SamplingPageWidget(generator::GeneratorDialog& dialog,
                                       std::function<void()> changed, QWidget* parent)
    : QWidget(parent), dialog_(dialog), changed_(std::move(changed)) {
  auto* form = new QFormLayout(this);
  using Dialog = generator::GeneratorDialog;
  // choose is a pointer to member, so one helper serves all three lists; each caption is kept in
  // labels_ so that Show can grey it together with its list.
  const auto list = [&](const char* label, const char* name, const auto& items,
                        void (Dialog::*choose)(int)) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    for (const std::string_view item : items) combo->addItem(platform::qt::ToQString(item));
    // activated fires only on a user's pick and not on setCurrentIndex, so Show never calls back
    // into the dialog.
    connect(combo, &QComboBox::activated, this, [this, choose](int index) {
      (dialog_.*choose)(index);
      changed_();
    });
    auto* caption = new QLabel(QString::fromLatin1(label), this);
    labels_.push_back(caption);
    form->addRow(caption, combo);
    return combo;
  };
  rate_ = list("Sampling Frequency", "sampleRate", generator::kSampleRateLabels,
               &Dialog::ChooseSampleRate);
  channels_ =
      list("Sampling Channels", "channels", generator::kChannelLabels, &Dialog::ChooseChannels);
  resolution_ = list("Sampling Resolution", "resolution", generator::kResolutionLabels,
                     &Dialog::ChooseResolution);
}

void SamplingPageWidget::Show(const generator::SamplingPageState& page) {
  for (const auto& [combo, index] :
       {std::pair{rate_, page.sampleRate}, std::pair{channels_, page.channels},
        std::pair{resolution_, page.resolution}}) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    combo->setEnabled(page.enabled);
  }
  for (QLabel* label : labels_) label->setEnabled(page.enabled);
}

}  // namespace quillon::app
