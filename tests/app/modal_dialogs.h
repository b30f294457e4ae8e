#pragma once
// Driving a modal dialog from a test: the act runs once the dialog the next
// call opens is up, inside its event loop.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace quillon::app::testing {

inline void OnNextModal(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// The dialog's child of that object name.
template <typename W>
W* Child(QDialog& dialog, const char* name) {
  W* w = dialog.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

}  // namespace quillon::app::testing
