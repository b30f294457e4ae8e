// quillon: the instrument's window.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/help_launcher.h"
#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "app/snapshot.h"
#include "platform/audio/choose_sound_devices.h"
#include "platform/program_directory.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/qt/qt_ui.h"
#include "platform/temporary_files.h"
#include "version/version.h"

namespace {

using quillon::app::StartRequest;

// --version and --help print without a display: before QApplication.
bool PrintedWithoutWindow(int argc, char** argv) {
  const StartRequest request = quillon::app::ReadCommandLine({argv + 1, argv + argc});
  if (request.action == StartRequest::Action::PrintVersion) {
    std::printf("quillon %s\n", quillon::version::kVersion);
    return true;
  }
  if (request.action == StartRequest::Action::PrintHelp) {
    std::fputs(quillon::app::CommandLineHelp().c_str(), stdout);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (PrintedWithoutWindow(argc, argv)) return 0;
  QApplication application(argc, argv);
  // QApplication has taken its own options out of argc and argv; what is
  // left is read as the desktop passed it, bytes and all, so that a file
  // name in any encoding opens.
  const std::vector<std::string> words(argv + 1, argv + argc);
  const StartRequest request = quillon::app::ReadCommandLine(words);
  if (request.action == StartRequest::Action::Refuse) {
    std::fprintf(stderr, "quillon: %s\n\n%s", request.problem.c_str(),
                 quillon::app::CommandLineHelp().c_str());
    return 2;
  }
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
  if (!app.InitInstance(request.document)) return 1;
  ui.SetParent(app.MainFrame());
  quillon::app::ArmSnapshotFromEnvironment(app, scheduler);
  return application.exec();
}
