// quillon: the instrument's window.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <memory>

#include "app/help_launcher.h"
#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "app/snapshot.h"
#include "platform/audio/choose_sound_devices.h"
#include "platform/program_directory.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/qt/qt_ui.h"
#include "platform/temporary_files.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt takes the user's locale for the C library too; the program's files
  // and exports are written with a decimal point whatever the desktop says.
  std::setlocale(LC_NUMERIC, "C");
  // A save cut short by SIGINT, SIGTERM or SIGHUP leaves no temporary file.
  quillon::platform::RemoveTemporaryFilesOnSignals();
  quillon::platform::qt::QtScheduler scheduler;
  quillon::platform::qt::QtUi ui;
  std::unique_ptr<quillon::platform::SoundDevices> devices =
      quillon::platform::audio::ChooseSoundDevices();
  if (!devices) {
    std::fputs("quillon: QUILLON_AUDIO must be \"system\" or \"loopback\"\n", stderr);
    return 2;
  }
  quillon::instrument::Instrument instrument;

  const std::string exeDir = quillon::platform::ExecutableDirectory();
  quillon::app::CLumetraApp app(instrument,
                                {scheduler, ui, *devices, quillon::app::DesktopUrlOpener(), exeDir,
                                 quillon::platform::ProgramDirectory(exeDir)});
  if (!app.InitInstance()) return 1;
  ui.SetParent(app.MainFrame());
  quillon::app::ArmSnapshotFromEnvironment(app, scheduler);
  return application.exec();
}
