#pragma once
// The Ui seam with Qt's message boxes and standard dialogs, parented to the
// main window.
#include <QPointer>
#include <QWidget>

#include "platform/ui.h"

namespace quillon::platform::qt {

class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  Answer Message(std::string_view text, Buttons buttons, Icon icon) override;
  std::optional<std::string> OpenFileName(std::string_view filter,
                                          std::string_view defaultExtension,
                                          std::string_view initialPath) override;
  std::optional<std::string> SaveFileName(std::string_view filter,
                                          std::string_view defaultExtension,
                                          std::string_view initialPath) override;
  std::optional<ChosenFile> SaveFileNameOfType(std::string_view filter,
                                               std::string_view initialPath) override;
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
  bool CapsLockOn() override;

 private:
  QPointer<QWidget> parent_;
};

// Caps Lock from the X server's keyboard indicators; false where there is
// no X11 display (offscreen, Wayland without XWayland).
bool X11CapsLockOn();

}  // namespace quillon::platform::qt
