#pragma once
// The "Notes" dialog: the record's notes, at most 1023 characters, and
// whether the views show them. OK refuses a longer text with the
// framework's message; the document keeps only what it can store.
#include <QDialog>
#include <string>

#include "platform/ui.h"

class QCheckBox;
class QPlainTextEdit;

namespace quillon::app {

inline constexpr int kMaxNotesCharacters = 1023;

class NotesDialog : public QDialog {
  Q_OBJECT
 public:
  NotesDialog(const std::string& notes, bool display, platform::Ui& ui, QWidget* parent = nullptr);
  std::string Text() const;
  bool Display() const;

  void accept() override;

 private:
  platform::Ui& ui_;
  QPlainTextEdit* text_;
  QCheckBox* display_;
};

}  // namespace quillon::app
