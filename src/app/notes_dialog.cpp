/*
 * Shows the notes in a plain-text editor with a Display check box and OK and Cancel buttons. The
 * overridden accept checks the length before the dialog closes, so an Accepted result means Text
 * is within kMaxNotesCharacters. Text and Display are meant to be read after exec returns.
 */
#include "app/notes_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillon::app {

NotesDialog::NotesDialog(const std::string& notes, bool display, platform::Ui& ui, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      text_(new QPlainTextEdit(QString::fromStdString(notes), this)),
      display_(new QCheckBox(QStringLiteral("Display"), this)) {
  setWindowTitle(QStringLiteral("Notes"));
  text_->setObjectName(QStringLiteral("notes"));
  // The check box starts from the caller's display flag.
  display_->setChecked(display);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Notes"), this);
  label->setBuddy(text_);
  layout->addWidget(label, 0, Qt::AlignLeft);
  layout->addWidget(text_);
  auto* row = new QHBoxLayout;
  row->addWidget(display_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  row->addWidget(buttons);
  layout->addLayout(row);
}

void NotesDialog::accept() {
  // The count is the QString size in UTF-16 units. Exactly 1023 passes and 1024 is refused: the
  // dialog stays open and the focus returns to the text.
  if (text_->toPlainText().size() > kMaxNotesCharacters) {
    ui_.Standard(platform::StandardMessage::NoMoreCharacters, std::to_string(kMaxNotesCharacters));
    text_->setFocus();
    return;
  }
  QDialog::accept();
}

std::string NotesDialog::Text() const { return text_->toPlainText().toStdString(); }
bool NotesDialog::Display() const { return display_->isChecked(); }

}  // namespace quillon::app
