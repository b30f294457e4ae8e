/*
 * Carries out the program's Ui requests through Qt message boxes, file dialogs and the colour
 * dialog, all parented to parent_. It converts the program's UTF-8 strings, '|'-separated filters
 * and 0x00BBGGRR colours to Qt's types and back.
 */
#include "platform/qt/qt_ui.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <algorithm>

#include "platform/qt/file_filter.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_text.h"

namespace quillon::platform::qt {
namespace {

QMessageBox::StandardButtons ToQt(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Fallback for a value outside the listed enumerators.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer QtUi::Message(std::string_view text, Buttons buttons, Icon icon) {
  QMessageBox box(ToQt(icon), QStringLiteral("Quillon"), ToQString(text), ToQt(buttons), parent_);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    // Any other result, such as a box closed without one of these buttons, counts as Ok for an
    // Ok-only box and as Cancel otherwise.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

std::optional<std::string> QtUi::OpenFileName(std::string_view filter, std::string_view,
                                              std::string_view initialPath) {
  const QString path =
      QFileDialog::getOpenFileName(parent_, QString(), ToQString(initialPath), ToQtFilter(filter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtUi::SaveFileName(std::string_view filter,
                                              std::string_view defaultExtension,
                                              std::string_view initialPath) {
  const QString path =
      QFileDialog::getSaveFileName(parent_, QString(), ToQString(initialPath), ToQtFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  // The default extension is added only when the chosen file name has none.
  return WithDefaultExtension(path, defaultExtension).toStdString();
}

std::optional<Ui::ChosenFile> QtUi::SaveFileNameOfType(std::string_view filter,
                                                       std::string_view initialPath) {
  const QString filters = ToQtFilter(filter);
  QString selected;
  const QString path =
      QFileDialog::getSaveFileName(parent_, QString(), ToQString(initialPath), filters, &selected);
  if (path.isEmpty()) return std::nullopt;
  // The index of the selected filter in the joined list is also the index of its
  // description|pattern pair in the program's filter; a filter that is not found (-1) becomes 0.
  const int index = static_cast<int>(filters.split(QStringLiteral(";;")).indexOf(selected));
  return ChosenFile{path.toStdString(), std::max(index, 0)};
}

std::optional<std::uint32_t> QtUi::ChooseColour(std::uint32_t initial) {
  const QColor colour = QColorDialog::getColor(ToQColor(initial), parent_);
  // An invalid colour means the dialog was cancelled.
  if (!colour.isValid()) return std::nullopt;
  // Packs the choice back as 0x00BBGGRR, the reverse of ToQColor. Example: red 255, green 128,
  // blue 0 gives 0x000080FF.
  return static_cast<std::uint32_t>(colour.red()) |
         (static_cast<std::uint32_t>(colour.green()) << 8) |
         (static_cast<std::uint32_t>(colour.blue()) << 16);
}

// X11CapsLockOn answers false when there is no application or X11 display, or when the indicator
// query fails.
bool QtUi::CapsLockOn() { return X11CapsLockOn(); }

}  // namespace quillon::platform::qt
