/*
 * Builds the MultiTones dialog as a view over a generator::MultitoneEditor that lives elsewhere
 * and must outlive the dialog. Every user action is forwarded to the editor and, in most cases,
 * followed by Sync, which rewrites all widgets from the editor's state. The dialog itself keeps no
 * tone values. Each channel's list and its ">" and "<" buttons come from MakeChannel, and focus
 * entering a list is caught in eventFilter and reported to the editor. Signals are blocked during
 * Sync so that rewriting the widgets is never taken as a new user action.
 */
#include "app/multitone_editor_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "generator/generator_choices.h"
#include "generator/waveform_labels.h"
#include "platform/qt/qt_text.h"

namespace quillon::app {

using generator::GeneratorChannel;
using platform::qt::ToQString;

MultitoneEditorDialog::MultitoneEditorDialog(generator::MultitoneEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  setWindowTitle(QStringLiteral("MultiTones Configuration"));
  setObjectName(QStringLiteral("multitoneEditor"));

  waveform_ = new QComboBox(this);
  waveform_->setObjectName(QStringLiteral("toneWaveform"));
  // The codes kSine to kPinkNoise inclusive are stored as item data, so Sync finds the entry by
  // code through findData rather than by row.
  for (int code = generator::kSine; code <= generator::kPinkNoise; ++code) {
    waveform_->addItem(ToQString(generator::WaveformLabel(code)), code);
  }
  // activated fires only on a user choice, never on Sync's setCurrentIndex.
  connect(waveform_, &QComboBox::activated, this, [this](int index) {
    editor_.ChooseWaveform(waveform_->itemData(index).toInt());
    Sync();
  });

  frequency_ = new QComboBox(this);
  frequency_->setObjectName(QStringLiteral("toneFrequency"));
  frequency_->setEditable(true);
  // Typed values are not added to the list. The list always holds only kFrequencyChoices.
  frequency_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::int32_t hz : generator::kFrequencyChoices)
    frequency_->addItem(QString::number(hz));
  // Each keystroke passes the raw text with no Sync, so the line edit is not rewritten under the
  // cursor while typing. The value is settled in LeaveFrequency.
  connect(frequency_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& t) { editor_.SetFrequencyText(t.toStdString()); });
  connect(frequency_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    editor_.LeaveFrequency();
    Sync();
  });
  // Picking a listed frequency sets it and leaves the field in one step, the same as typing
  // followed by editingFinished.
  connect(frequency_, &QComboBox::textActivated, this, [this](const QString& t) {
    editor_.SetFrequencyText(t.toStdString());
    editor_.LeaveFrequency();
    Sync();
  });

  amplitude_ = new QComboBox(this);
  amplitude_->setObjectName(QStringLiteral("toneAmplitude"));
  amplitude_->setEditable(true);
  amplitude_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& r : generator::kRelativeAmplitudeChoices)
    amplitude_->addItem(QString::fromStdString(r));
  // Unlike the frequency, the amplitude is synced after every keystroke. Sync rewrites the text
  // only when the editor's text differs from what is shown.
  const auto amplitude = [this](const QString& t) {
    editor_.SetAmplitudeText(t.toStdString());
    Sync();
  };
  connect(amplitude_->lineEdit(), &QLineEdit::textEdited, this, amplitude);
  connect(amplitude_, &QComboBox::textActivated, this, amplitude);

  a_ = MakeChannel(GeneratorChannel::A, "A");
  b_ = MakeChannel(GeneratorChannel::B, "B");
  auto* save = new QPushButton(QStringLiteral("Save"), this);
  auto* load = new QPushButton(QStringLiteral("Load"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(save, &QPushButton::clicked, this, [this] {
    editor_.Save();
    Sync();
  });
  connect(load, &QPushButton::clicked, this, [this] {
    editor_.Load();
    Sync();
  });
  // Close only accepts. Saving and loading happen in the editor through the Save and Load buttons.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Waveform"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Freq.(Hz)"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Relative Amp."), this), 0, 2);
  grid->addWidget(waveform_, 1, 0);
  grid->addWidget(frequency_, 1, 1);
  grid->addWidget(amplitude_, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Ch. A"), this), 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Ch. B"), this), 2, 2);
  grid->addWidget(a_.add, 3, 0);
  grid->addWidget(a_.remove, 4, 0);
  // Each list spans rows 3 to 6, with its ">" and "<" buttons on rows 3 and 4 beside it. The file
  // buttons sit below, on row 7.
  grid->addWidget(a_.list, 3, 1, 4, 1);
  grid->addWidget(b_.list, 3, 2, 4, 1);
  grid->addWidget(b_.add, 3, 3);
  grid->addWidget(b_.remove, 4, 3);
  grid->addWidget(save, 7, 0);
  grid->addWidget(load, 7, 1);
  grid->addWidget(close, 7, 3);
  // The first Sync fills every widget from the editor's state before the dialog is shown.
  Sync();
}

MultitoneEditorDialog::Channel MultitoneEditorDialog::MakeChannel(GeneratorChannel channel,
                                                                  const char* name) {
  Channel c;
  c.list = new QListWidget(this);
  c.list->setObjectName(QStringLiteral("tones") + QString::fromLatin1(name));
  // The dialog filters the list's events so that eventFilter sees it gain focus.
  c.list->installEventFilter(this);
  // currentRowChanged would also fire when ShowChannel clears and refills the list, which is why
  // ShowChannel blocks its signals.
  connect(c.list, &QListWidget::currentRowChanged, this, [this, channel](int row) {
    editor_.Select(channel, row);
    Sync();
  });
  c.add = new QPushButton(QStringLiteral(">"), this);
  c.add->setObjectName(QStringLiteral("add") + QString::fromLatin1(name));
  c.remove = new QPushButton(QStringLiteral("<"), this);
  c.remove->setObjectName(QStringLiteral("remove") + QString::fromLatin1(name));
  connect(c.add, &QPushButton::clicked, this, [this, channel] {
    editor_.Add(channel);
    Sync();
  });
  connect(c.remove, &QPushButton::clicked, this, [this, channel] {
    editor_.Remove(channel);
    Sync();
  });
  return c;
}

bool MultitoneEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only focus entering one of the two lists is acted on. Every event, including that one, is
  // still passed to the base filter.
  if (event->type() == QEvent::FocusIn && (watched == a_.list || watched == b_.list)) {
    editor_.FocusList(watched == a_.list ? GeneratorChannel::A : GeneratorChannel::B);
    Sync();
  }
  return QDialog::eventFilter(watched, event);
}

void MultitoneEditorDialog::ShowChannel(const Channel& widgets,
                                        const generator::MultitoneEditor::ToneListBox& box) {
  // Without the blocker, clear and setCurrentRow would emit currentRowChanged, calling Select and
  // Sync again from inside Sync.
  const QSignalBlocker block(widgets.list);
  widgets.list->clear();
  for (const std::string& line : box.lines) widgets.list->addItem(QString::fromStdString(line));
  widgets.list->setCurrentRow(box.selection);
  widgets.add->setEnabled(box.addEnabled);
  widgets.remove->setEnabled(box.removeEnabled);
}

void MultitoneEditorDialog::Sync() {
  {
    const QSignalBlocker block(waveform_);
    // findData gives -1 for a code that is not among the items, and that leaves the combo with no
    // current entry.
    waveform_->setCurrentIndex(waveform_->findData(editor_.Waveform()));
  }
  for (const auto& [combo, text] : {std::pair{frequency_, editor_.FrequencyText()},
                                    std::pair{amplitude_, editor_.AmplitudeText()}}) {
    const QSignalBlocker block(combo);
    // Both the combo and its line edit are blocked, so setEditText is reported by neither of them.
    const QSignalBlocker blockEdit(combo->lineEdit());
    // The text is compared first so that an unchanged value is not rewritten, which would disturb
    // the user's cursor while typing.
    if (combo->currentText().toStdString() != text)
      combo->setEditText(QString::fromStdString(text));
  }
  frequency_->setEnabled(editor_.FrequencyEnabled());
  ShowChannel(a_, editor_.List(GeneratorChannel::A));
  ShowChannel(b_, editor_.List(GeneratorChannel::B));
}

}  // namespace quillon::app
