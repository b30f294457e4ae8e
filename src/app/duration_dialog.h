#pragma once
// The "Duration" dialog of the generator's Save: how many whole seconds of
// the signal to write, "Duration (s)", starting at 1 every time. A text
// that is no whole number is refused with the framework's message and the
// dialog stays open.
#include <QDialog>
#include <cstdint>
#include <optional>

#include "platform/ui.h"

class QLineEdit;

namespace quillon::app {

class DurationDialog : public QDialog {
  Q_OBJECT
 public:
  DurationDialog(platform::Ui& ui, QWidget* parent);
  std::uint32_t Seconds() const { return seconds_; }
  QLineEdit* Box() const { return box_; }
  void accept() override;

 private:
  platform::Ui& ui_;
  QLineEdit* box_ = nullptr;
  std::uint32_t seconds_ = 1;
};

// Opens the dialog; the seconds on OK, nullopt on Cancel.
std::optional<std::uint32_t> AskDuration(platform::Ui& ui, QWidget* parent);

}  // namespace quillon::app
