/*
 * Builds the shared parts of the settings dialogs into a caller's box layout, with every widget
 * parented to the dialog.
 */
#include "app/settings_dialog_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quillon::app {

void AddHeading(QWidget* dialog, QBoxLayout* layout, const char* text) {
  layout->addWidget(new QLabel(QString::fromLatin1(text), dialog));
  auto* line = new QFrame(dialog);
  line->setFrameShape(QFrame::HLine);
  layout->addWidget(line);
}

SettingsButtons AddSettingsButtons(QWidget* dialog, QBoxLayout* layout) {
  const auto button = [&](const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), dialog);
    layout->addWidget(b);
    return b;
  };
  // A braced initialiser is evaluated left to right, so the buttons enter the layout as Default,
  // Save, OK and Cancel.
  SettingsButtons buttons{button("Default"), button("Save"), button("OK"), button("Cancel")};
  buttons.ok->setDefault(true);
  return buttons;
}

}  // namespace quillon::app
