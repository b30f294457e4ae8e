/*
 * Writes the main frame as a PNG, plus a text inventory of its title, menus, visible command
 * buttons, toolbars and panes and of any open message box, each widget with its position in the
 * frame and its size. ArmSnapshotFromEnvironment polls on a timer until the splash has gone and
 * the frame is shown, then waits a little longer. It then writes both files and ends the
 * application with 0 on success or 3 on failure.
 */
#include "app/snapshot.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <cstdlib>
#include <sstream>

#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "app/parameter_toolbars_widget.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"

namespace quillon::app {
namespace {

// Gives "x y width height", with the position mapped into the frame's coordinates, which are also
// the picture's coordinates because the picture is a grab of the frame.
std::string Geometry(const QWidget* widget, const QWidget* frame) {
  const QPoint at = widget->mapTo(frame, QPoint(0, 0));
  std::ostringstream s;
  s << at.x() << ' ' << at.y() << ' ' << widget->width() << ' ' << widget->height();
  return s.str();
}

}  // namespace

std::string ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
  return title.toStdString();
}

std::string DescribeFrame(const CLumetraApp& app) {
  const CMainFrame* frame = app.MainFrame();
  std::ostringstream out;
  out << "title=" << ShownTitle(*frame) << '\n';
  out << "frame=" << frame->width() << ' ' << frame->height() << '\n';
  QStringList menus;
  // The ampersand that marks a menu's mnemonic letter is removed, so the names read as the menu
  // bar shows them.
  for (QAction* menu : frame->menuBar()->actions()) menus << menu->text().remove('&');
  out << "menus=" << menus.join(',').toStdString() << '\n';
  out << "menubar=" << Geometry(frame->menuBar(), frame) << '\n';
  for (QAction* action : frame->CommandBar()->actions()) {
    const QWidget* button = frame->CommandBar()->widgetForAction(action);
    // Actions without a button widget, and hidden buttons, are left out.
    if (button == nullptr || !button->isVisible()) continue;
    out << "button=" << action->toolTip().toStdString() << '|' << Geometry(button, frame) << '\n';
  }
  for (int i = 0; i < panel::kToolbarCount; ++i) {
    const QToolBar* bar = frame->ToolbarWidgets().Bar(static_cast<panel::ToolbarId>(i));
    if (!bar->isVisible()) continue;
    out << "toolbar=" << bar->windowTitle().toStdString() << '|' << Geometry(bar, frame) << '\n';
  }
  for (const PaneWidget* pane : {static_cast<const PaneWidget*>(frame->ScopeView()),
                                 static_cast<const PaneWidget*>(frame->SpectrumView())}) {
    // A pane that is hidden or collapsed to zero height is left out.
    if (!pane->isVisible() || pane->height() == 0) continue;
    std::string title = pane->Title();
    // Trailing spaces are cut. For a title of only spaces, find_last_not_of gives npos, and npos +
    // 1 wraps to 0, so the whole title is erased.
    title.erase(title.find_last_not_of(' ') + 1);
    out << "pane=" << title << '|' << Geometry(pane, frame) << '\n';
  }
  // A message box in front of the frame, as the user would have to answer it.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    const auto* box = qobject_cast<const QMessageBox*>(window);
    if (box != nullptr && box->isVisible()) out << "message=" << box->text().toStdString() << '\n';
  }
  return out.str();
}

bool WriteSnapshot(const CLumetraApp& app, const std::string& pngPath) {
  const QPixmap picture = app.MainFrame()->grab();
  // If the PNG cannot be written, the inventory file is not created.
  if (!picture.save(QString::fromStdString(pngPath), "PNG")) return false;
  QFile inventory(QString::fromStdString(pngPath + ".txt"));
  if (!inventory.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const std::string text = DescribeFrame(app);
  // Success needs every byte written; a short write counts as failure.
  return inventory.write(text.data(), static_cast<qint64>(text.size())) ==
         static_cast<qint64>(text.size());
}

void ArmSnapshotFromEnvironment(CLumetraApp& app, platform::Scheduler& scheduler) {
  const char* path = std::getenv("QUILLON_SNAPSHOT");
  if (path == nullptr || path[0] == '\0') return;
  const std::string png = path;
  // The address of this static is the owner key that ties SetTimer to the KillTimer below.
  static const int kOwner = 0;
  // Polled rather than hooked into the splash, so the picture shows exactly
  // what a user sees once the frame is up and laid out.
  scheduler.SetTimer(&kOwner, 1, 100, [&app, &scheduler, png] {
    if (app.Splash() != nullptr || !app.MainFrame()->isVisible()) return;
    scheduler.KillTimer(&kOwner, 1);
    // The extra delay lets pending layout and paints finish before the grab; the exit code is 0
    // when both files were written and 3 otherwise.
    scheduler.SingleShot(300,
                         [&app, png] { QCoreApplication::exit(WriteSnapshot(app, png) ? 0 : 3); });
  });
}

}  // namespace quillon::app
