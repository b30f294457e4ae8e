/*
 * Asks for a whole number of seconds through a one-field form whose text starts at "1". The
 * overridden accept parses the trimmed text, and only on success stores it and closes; the
 * dialog's OK button is wired to this accept. AskDuration runs the dialog modally and returns the
 * stored seconds only when it was accepted.
 */
#include "app/duration_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace quillon::app {

DurationDialog::DurationDialog(platform::Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Duration"));
  box_ = new QLineEdit(QStringLiteral("1"), this);
  box_->setObjectName(QStringLiteral("duration"));
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Duration (s)"), box_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void DurationDialog::accept() {
  bool ok = false;
  // toUInt fails on empty text, signs, fractions and words, so " 5 " gives 5, but "1.5" or "-2"
  // shows the message and keeps the dialog open; "0" is accepted.
  const uint seconds = box_->text().trimmed().toUInt(&ok);
  if (!ok) {
    ui_.Standard(platform::StandardMessage::EnterInteger);
    box_->setFocus();
    return;
  }
  seconds_ = seconds;
  QDialog::accept();
}

std::optional<std::uint32_t> AskDuration(platform::Ui& ui, QWidget* parent) {
  DurationDialog dialog(ui, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Seconds();
}

}  // namespace quillon::app
