#pragma once
// CMainFrame: the single main window. A two-row splitter holds the
// oscilloscope pane above the spectrum analyzer pane, either of which may be
// collapsed (never both). The frame owns the menu and the main buttons, the
// six parameter toolbars, the panes, the sound engines and the dialogs. What
// it decides lives in its FrameModel, which also answers the sound engines:
// the window forwards its commands there, shows what the model decided
// (FrameWindow) and opens the dialogs that only show settings.
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "acquisition/capture_engine.h"
#include "app/help_launcher.h"
#include "app/spectrum_axis_dialogs.h"
#include "document/document_host.h"
#include "frame/command_ids.h"
#include "frame/frame_model.h"
#include "frame/frame_window.h"
#include "generator/playback_engine.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/scheduler.h"
#include "platform/sound_devices.h"
#include "platform/ui.h"
#include "settings/calibration_dialog.h"
#include "settings/display_dialog.h"

class QAction;
class QSplitter;
class QToolBar;

namespace quillon::document {
class CLumetraDoc;
}

namespace quillon::app {

// The frame's command identifiers, as the window's code names them.
namespace cmd = frame::cmd;

class GeneratorWindow;
class ParameterToolbarsWidget;
class ScopePane;
class SpectrumPane;

inline constexpr int kDefaultWidth = 1024;
inline constexpr int kDefaultHeight = 720;

struct FrameServices {
  platform::Scheduler& scheduler;
  platform::Ui& ui;
  platform::SoundDevices& devices;  // capture input, generator output, click
  UrlOpener openUrl;
  std::string executableDirectory;  // with a trailing '/'
  std::string programDirectory;     // with a trailing '/'
};

class CMainFrame : public QMainWindow, public document::DocumentHost, public frame::FrameWindow {
  Q_OBJECT
 public:
  // Creates the frame in its fixed order: splitter with both panes shown,
  // the menu and main buttons, then the trigger, sampling, oscilloscope and
  // spectrum toolbars (trigger and oscilloscope 1 shown).
  CMainFrame(instrument::Instrument& instrument, FrameServices services);
  ~CMainFrame() override;

  // The document the frame shows; set once after the frame is created.
  void AttachDocument(document::CLumetraDoc* document);

  // Runs a menu or button command, as if the user chose it.
  void OnCommand(int commandId) { model_.OnCommand(commandId); }
  // Brings every command's enabling and check mark up to date.
  void UpdateCommandUi() override;
  QAction* CommandAction(int commandId) const;

  // What the frame decides, and where start-up stands.
  frame::FrameModel& Model() { return model_; }
  const frame::FrameModel& Model() const { return model_; }

  // DocumentHost: the model applies the panel and closes the document.
  void ApplyPanelToFrame() override { model_.ApplyPanelToFrame(); }
  void UpdateAllViews() override;
  void PostCloseDocument() override { model_.PostCloseDocument(); }
  // The title the model works out; Qt draws its mark of unsaved changes.
  void UpdateTitle();

  // The "Signal Generator Setting" dialog, kept for the frame's whole life.
  GeneratorWindow& Generator() const { return *generatorWindow_; }
  acquisition::CaptureEngine& Capture() { return *capture_; }
  generator::PlaybackEngine& Playback() { return *playback_; }
  const std::string& SoundDeviceName() const { return soundDeviceName_; }

  // FrameWindow: the sound engines, the generator's dialog and the sound
  // status line (main_frame_sound.cpp)
  document::CLumetraDoc* ActiveDocument() override { return document_; }
  bool CaptureRunning() const override;
  bool CaptureRestartPending() const override;
  void RequestCaptureRestart() override;
  void StartAutoRun() override;
  void RunStopCapture() override;
  std::uint64_t DroppedRecords() const override;
  bool OutputRunning() const override;
  void RunStopOutput() override;
  std::uint64_t OutputUnderflows() const override;
  bool GeneratorShowsSignal() const override;
  bool GeneratorDialogOpen() const override;
  void ExecGeneratorDialog() override;
  void ApplyGeneratorPages() override;
  void ShowGeneratorSettings() override;
  void RefreshGeneratorDialog() override;
  void FocusGeneratorDialog() override;
  void PostGeneratorRunStopClick() override;
  void ShowSoundStatus(const std::string& text) override;
  void HideSoundStatus() override;

  // FrameWindow: the views and the panes (main_frame_window.cpp)
  void ViewsTakeNewRecord() override;
  void ScopeShowsGenerator(bool shows) override;
  void FitScopeToRecord() override;
  void ResetSpectrumView() override;
  void RestartSpectrumAveraging() override;
  void StartScopeView(plot::ViewStart start) override;
  void StartSpectrumView(plot::ViewStart start) override;
  std::uint16_t ScopeXRangeCode() const override;
  void ScopeTakesRanges() override;
  void UpdateScopeControls() override;
  void ScopeTypeChanged() override;
  int ScopeType() const override;
  void UpdateSpectrumControls() override;
  void SpectrumTypeChanged() override;
  void SpectrumTakesSettings() override;
  const spectrum::SpectrumViewSettings& SpectrumSettings() const override;
  spectrum::ComputeResult ComputeSpectrumIfDue() override;
  const spectrum::SpectrumAnalysis& SpectrumResults() const override;
  void ShowPanes(bool scopeShown, bool spectrumShown) override;

  // FrameWindow: the window itself (main_frame.cpp)
  void CloseWindow() override { close(); }
  void RunWindowCommand(int commandId) override;

  panel::ParameterToolbars& Toolbars() { return toolbars_; }
  ParameterToolbarsWidget& ToolbarWidgets() const { return *toolbarWidgets_; }
  QToolBar* CommandBar() const { return commandBar_; }
  QSplitter* Splitter() const { return splitter_; }
  ScopePane* ScopeView() const { return scopeView_; }
  SpectrumPane* SpectrumView() const { return spectrumView_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateSplitter();
  void CreateCommandBar();
  void CreateParameterToolbars();
  QAction* AddCommand(QWidget* menuOrBar, int commandId, const QString& text);

  // The Setting menu's dialogs (main_frame_settings.cpp).
  void OnNotes();
  void OnDisplay();
  void OnCalibration();
  void OnHelp();
  void OnAbout();
  void CreateSoundEngines();

  int ClientHeight() const;

  instrument::Instrument& instrument_;
  FrameServices services_;
  document::CLumetraDoc* document_ = nullptr;

  panel::ParameterToolbars toolbars_;
  frame::FrameModel model_{toolbars_,
                           instrument_,
                           *this,
                           {services_.ui, services_.scheduler, services_.programDirectory}};
  std::unique_ptr<ParameterToolbarsWidget> toolbarWidgets_;
  QSplitter* splitter_ = nullptr;
  ScopePane* scopeView_ = nullptr;
  SpectrumPane* spectrumView_ = nullptr;
  QToolBar* commandBar_ = nullptr;
  std::map<int, QAction*> actions_;

  std::string soundDeviceName_;
  std::unique_ptr<acquisition::CaptureEngine> capture_;
  std::unique_ptr<generator::PlaybackEngine> playback_;
  std::unique_ptr<GeneratorWindow> generatorWindow_;
  QtSpectrumAxisDialogs axisDialogs_{this};
  // The Display and Calibration dialogs' logic lives as long as the frame.
  settings::DisplayDialog displayDialog_{instrument_.display, instrument_.calibration, services_.ui,
                                         services_.programDirectory,
                                         [this] { model_.DisplayChanged(); }};
  settings::CalibrationDialog calibrationDialog_{instrument_.calibration, instrument_.display,
                                                 services_.ui, services_.programDirectory};
};

}  // namespace quillon::app
