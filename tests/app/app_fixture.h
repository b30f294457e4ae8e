#pragma once
// A whole instrument on simulated seams: virtual-time scheduler, scripted
// dialogs, simulated sound devices on the same clock hearing a 1 kHz sine
// (or the loopback pair).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lumetra_app.h"
#include "app/main_frame.h"
#include "document/lumetra_doc.h"
#include "platform/sim/loopback_sound_devices.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/signal_source.h"
#include "platform/sim/sim_scheduler.h"
#include "platform/sim/sim_sound_devices.h"

namespace quillon::app::testing {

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
  // onLoopback: the loopback pair instead of the simulated sine input.
  explicit AppRig(bool autoRun = true, bool onLoopback = false) {
    instrument.display.autoRunAtStartup = autoRun;
    platform::SoundDevices& sound = onLoopback ? static_cast<platform::SoundDevices&>(loopback)
                                               : static_cast<platform::SoundDevices&>(devices);
    app = std::make_unique<CLumetraApp>(
        instrument,
        CLumetraApp::Services{scheduler, ui, sound,
                              [this](const std::string& url, std::function<void()> failed) {
                                openedUrls.push_back(url);
                                if (!helpStarts) failed();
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
  instrument::Instrument instrument;
  platform::sim::SimScheduler scheduler;
  platform::sim::ScriptedUi ui;
  platform::sim::SimSoundDevices devices{
      platform::sim::MakeFunctionSource([](std::uint64_t frame, int, std::uint32_t rate) {
        return 0.5 * std::sin(2 * 3.14159265358979 * 1000.0 * static_cast<double>(frame) / rate);
      }),
      &scheduler};
  platform::sim::LoopbackSoundDevices loopback{&scheduler};
  std::vector<std::string> openedUrls;
  bool helpStarts = true;
  std::unique_ptr<CLumetraApp> app;
};

}  // namespace quillon::app::testing
