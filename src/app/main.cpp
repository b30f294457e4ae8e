// quillon: the instrument's window.
#include <QApplication>
#include <clocale>

#include "app/help_launcher.h"
#include "app/idle_acquisition.h"
#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "app/snapshot.h"
#include "platform/program_directory.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/qt/qt_ui.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt takes the user's locale for the C library too; the program's files
  // and exports are written with a decimal point whatever the desktop says.
  std::setlocale(LC_NUMERIC, "C");
  quillon::platform::qt::QtScheduler scheduler;
  quillon::platform::qt::QtUi ui;
  quillon::app::IdleAcquisition acquisition;
  quillon::panel::Instrument instrument;

  const std::string exeDir = quillon::platform::ExecutableDirectory();
  quillon::app::CLumetraApp app(
      instrument, {scheduler, ui, acquisition, quillon::app::DesktopUrlOpener(), exeDir,
                   quillon::platform::ProgramDirectory(exeDir)});
  if (!app.InitInstance()) return 1;
  ui.SetParent(app.MainFrame());
  quillon::app::ArmSnapshotFromEnvironment(app, scheduler);
  return application.exec();
}
