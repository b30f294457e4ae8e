#pragma once
// CLumetraApp brings the instrument up in a fixed order: the value tables and
// their defaults, the main frame with its panes and toolbars, an empty
// document, then five seconds of splash in front of the hidden main window,
// after which the frame is shown with the instruments the panel asks for and,
// with the auto-run option on, acquisition starts. A document named at start
// opens instead, as File > Open would open it, and the instrument stays
// stopped so that what shows is the file.
#include <memory>
#include <optional>
#include <string>

#include "app/help_launcher.h"
#include "instrument/instrument.h"
#include "platform/scheduler.h"
#include "platform/sound_devices.h"
#include "platform/ui.h"

namespace quillon::document {
class CLumetraDoc;
}

namespace quillon::app {

class CMainFrame;
class CSplashDlg;

inline constexpr int kSplashTimerId = 100;
inline constexpr int kSplashMilliseconds = 5000;

class CLumetraApp {
 public:
  struct Services {
    platform::Scheduler& scheduler;
    platform::Ui& ui;
    platform::SoundDevices& devices;
    UrlOpener openUrl;
    std::string executableDirectory;  // with a trailing '/'
    std::string programDirectory;     // with a trailing '/'
  };

  CLumetraApp(instrument::Instrument& instrument, Services services);
  ~CLumetraApp();

  // Runs the start-up sequence; false ends the program. documentAtStart
  // (a WAV document's path) opens once the splash has gone.
  bool InitInstance(std::optional<std::string> documentAtStart = std::nullopt);

  CMainFrame* MainFrame() const { return frame_.get(); }
  document::CLumetraDoc* Document() const { return document_.get(); }
  CSplashDlg* Splash() const { return splash_.get(); }

 private:
  void OnSplashTimer();

  instrument::Instrument& instrument_;
  Services services_;
  std::optional<std::string> documentAtStart_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<document::CLumetraDoc> document_;
  std::unique_ptr<CSplashDlg> splash_;
};

}  // namespace quillon::app
