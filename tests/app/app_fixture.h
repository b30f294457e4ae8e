#pragma once
// A whole instrument on simulated seams: virtual-time scheduler, scripted
// dialogs, and an acquisition that only counts Run/Stop.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/acquisition_control.h"
#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "document/lumetra_doc.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/sim_scheduler.h"

namespace quillon::app::testing {

class CountingAcquisition : public acquisition::AcquisitionControl {
 public:
  bool Running() const override { return running; }
  bool RestartPending() const override { return restartPending; }
  void RunStop() override {
    ++runStops;
    running = !running;
  }
  bool running = false;
  bool restartPending = false;
  int runStops = 0;
};

// A program folder of its own for each rig, so default files never leak
// between tests.
struct ProgramFolder {
  ProgramFolder() {
    char name[] = "/tmp/quillon-app-XXXXXX";
    path = ::mkdtemp(name) != nullptr ? std::string(name) + "/" : "/tmp/";
  }
  ~ProgramFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

struct AppRig {
  explicit AppRig(bool autoRun = true) {
    instrument.display.autoRunAtStartup = autoRun;
    app = std::make_unique<CLumetraApp>(
        instrument, CLumetraApp::Services{scheduler, ui, acquisition,
                                          [this](const std::string& url) {
                                            openedUrls.push_back(url);
                                            return helpStarts;
                                          },
                                          "/opt/quillon/", folder.path});
  }
  // Starts and waits past the splash.
  void StartAndShow() {
    ASSERT_TRUE(app->InitInstance());
    scheduler.RunFor(kSplashMilliseconds);
  }
  CMainFrame& Frame() { return *app->MainFrame(); }

  ProgramFolder folder;
  panel::Instrument instrument;
  platform::sim::SimScheduler scheduler;
  platform::sim::ScriptedUi ui;
  CountingAcquisition acquisition;
  std::vector<std::string> openedUrls;
  bool helpStarts = true;
  std::unique_ptr<CLumetraApp> app;
};

}  // namespace quillon::app::testing
