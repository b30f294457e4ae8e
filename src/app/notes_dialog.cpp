#include "app/notes_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillon::app {

NotesDialog::NotesDialog(const std::string& notes, bool display, QWidget* parent)
    : QDialog(parent),
      text_(new QPlainTextEdit(QString::fromStdString(notes), this)),
      display_(new QCheckBox(QStringLiteral("Display"), this)) {
  setWindowTitle(QStringLiteral("Notes"));
  display_->setChecked(display);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(display_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::string NotesDialog::Text() const { return text_->toPlainText().toStdString(); }
bool NotesDialog::Display() const { return display_->isChecked(); }

}  // namespace quillon::app
