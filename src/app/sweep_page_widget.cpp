/*
 * Builds the generator dialog's Sweep page as a grid of edit boxes and radio pairs bound to a
 * GeneratorDialog. Every keystroke passes the box's text to the dialog. Leaving a box calls the
 * dialog's matching Leave method and then changed_, and clicking a law button sets that channel's
 * law and then calls changed_. State comes back into the widgets only through Show. Show writes a
 * SweepPageState with the edits' signals blocked and enables the A column, the B column and the
 * shared parts each on its own flag.
 */
#include "app/sweep_page_widget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillon::app {

using generator::GeneratorChannel;
using generator::SweepField;

SweepPageWidget::SweepPageWidget(generator::GeneratorDialog& dialog, std::function<void()> changed,
                                 QWidget* parent)
    : QWidget(parent), dialog_(dialog), changed_(std::move(changed)) {
  startA_ = MakeFrequencyBox(SweepField::StartA, "startA");
  startB_ = MakeFrequencyBox(SweepField::StartB, "startB");
  endA_ = MakeFrequencyBox(SweepField::EndA, "endA");
  endB_ = MakeFrequencyBox(SweepField::EndB, "endB");
  duration_ = new QLineEdit(this);
  duration_->setObjectName(QStringLiteral("duration"));
  connect(duration_, &QLineEdit::textEdited, this,
          [this](const QString& t) { dialog_.SetDurationText(t.toStdString()); });
  // editingFinished fires on Return or when the box loses focus, which is when the dialog checks
  // the duration.
  connect(duration_, &QLineEdit::editingFinished, this, [this] {
    dialog_.LeaveDuration();
    changed_();
  });

  // Each channel gets its own button group, so A's pair and B's pair are exclusive separately
  // rather than all four together.
  const auto law = [this](GeneratorChannel channel, QRadioButton*& linear, QRadioButton*& log) {
    linear = new QRadioButton(QStringLiteral("Linear"), this);
    log = new QRadioButton(QStringLiteral("Log"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(linear);
    group->addButton(log);
    // clicked, unlike toggled, is not emitted by setChecked, so Show's updates make no calls into
    // the dialog.
    connect(linear, &QRadioButton::clicked, this, [this, channel] {
      dialog_.SetLinear(channel, true);
      changed_();
    });
    connect(log, &QRadioButton::clicked, this, [this, channel] {
      dialog_.SetLinear(channel, false);
      changed_();
    });
  };
  law(GeneratorChannel::A, linearA_, logA_);
  law(GeneratorChannel::B, linearB_, logB_);

  startLabel_ = new QLabel(QStringLiteral("Start Frequency (Hz)"), this);
  endLabel_ = new QLabel(QStringLiteral("End Frequency (Hz)"), this);
  durationLabel_ = new QLabel(QStringLiteral("Duration (s)"), this);
  // Rows: 0 holds the channel headings, 1 the start, 2 the end, 3 Linear, 4 Log and 5 the
  // duration, which sits in column A only.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("A"), this), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("B"), this), 0, 2, Qt::AlignHCenter);
  grid->addWidget(startLabel_, 1, 0);
  grid->addWidget(startA_, 1, 1);
  grid->addWidget(startB_, 1, 2);
  grid->addWidget(endLabel_, 2, 0);
  grid->addWidget(endA_, 2, 1);
  grid->addWidget(endB_, 2, 2);
  grid->addWidget(linearA_, 3, 1);
  grid->addWidget(linearB_, 3, 2);
  grid->addWidget(logA_, 4, 1);
  grid->addWidget(logB_, 4, 2);
  grid->addWidget(durationLabel_, 5, 0);
  grid->addWidget(duration_, 5, 1);
  // The stretch in the empty row 6 keeps the rows packed at the top.
  grid->setRowStretch(6, 1);
}

QLineEdit* SweepPageWidget::MakeFrequencyBox(SweepField field, const char* name) {
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromLatin1(name));
  connect(box, &QLineEdit::textEdited, this,
          [this, field](const QString& t) { dialog_.SetSweepText(field, t.toStdString()); });
  connect(box, &QLineEdit::editingFinished, this, [this, field] {
    dialog_.LeaveSweepFrequency(field);
    changed_();
  });
  return box;
}

void SweepPageWidget::Show(const generator::SweepPageState& page) {
  const auto show = [](QLineEdit* box, const std::string& text, bool enabled) {
    // The blocker silences the box's signals until the lambda returns.
    const QSignalBlocker block(box);
    // Comparing first leaves a matching box alone, so setText does not reset the cursor of a box
    // being typed in.
    if (box->text().toStdString() != text) box->setText(QString::fromStdString(text));
    box->setEnabled(enabled);
  };
  show(startA_, page.startA, page.enabled.a);
  show(endA_, page.endA, page.enabled.a);
  show(startB_, page.startB, page.enabled.b);
  show(endB_, page.endB, page.enabled.b);
  show(duration_, page.duration, page.enabled.common);
  // In an exclusive group, unchecking the checked button does nothing, so both buttons are set and
  // the one set true wins.
  linearA_->setChecked(page.linearA);
  logA_->setChecked(!page.linearA);
  linearB_->setChecked(page.linearB);
  logB_->setChecked(!page.linearB);
  for (QWidget* w : {static_cast<QWidget*>(linearA_), static_cast<QWidget*>(logA_)})
    w->setEnabled(page.enabled.a);
  for (QWidget* w : {static_cast<QWidget*>(linearB_), static_cast<QWidget*>(logB_)})
    w->setEnabled(page.enabled.b);
  // The row labels follow only the common flag, not A or B.
  for (QLabel* l : {startLabel_, endLabel_, durationLabel_}) l->setEnabled(page.enabled.common);
}

}  // namespace quillon::app
