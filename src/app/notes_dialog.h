#pragma once
// A plain dialog for the record's notes: a text and whether the views show
// it. The document keeps only what it can store.
#include <QDialog>
#include <string>

class QCheckBox;
class QPlainTextEdit;

namespace quillon::app {

class NotesDialog : public QDialog {
  Q_OBJECT
 public:
  NotesDialog(const std::string& notes, bool display, QWidget* parent = nullptr);
  std::string Text() const;
  bool Display() const;

 private:
  QPlainTextEdit* text_;
  QCheckBox* display_;
};

}  // namespace quillon::app
