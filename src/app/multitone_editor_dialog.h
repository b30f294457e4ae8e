#pragma once
// The "MultiTones Configuration" dialog as widgets: "Waveform", "Freq.(Hz)"
// and "Relative Amp." for the next tone, the lists "Ch. A" and "Ch. B" with
// their ">" and "<" buttons, "Save", "Load" and "Close". It shows the
// editor's logic (generator::MultitoneEditor) and passes the user's actions
// to it.
#include <QDialog>

#include "generator/multitone_editor.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace quillon::app {

class MultitoneEditorDialog : public QDialog {
  Q_OBJECT
 public:
  MultitoneEditorDialog(generator::MultitoneEditor& editor, QWidget* parent);
  void Sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Channel {
    QListWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
  };
  Channel MakeChannel(generator::GeneratorChannel channel, const char* name);
  void ShowChannel(const Channel& widgets, const generator::MultitoneEditor::ToneListBox& box);

  generator::MultitoneEditor& editor_;
  QComboBox* waveform_ = nullptr;
  QComboBox* frequency_ = nullptr;
  QComboBox* amplitude_ = nullptr;
  Channel a_, b_;
};

}  // namespace quillon::app
