#pragma once
// CMainFrame: the single main window. A two-row splitter holds the
// oscilloscope pane above the spectrum analyzer pane, either of which may be
// collapsed (never both). The frame owns the menu and the main buttons, the
// six parameter toolbars, routes every command, keeps the commands' enabling
// and check marks in line with the instrument's state, and applies a panel
// to itself and to the panes.
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "acquisition/capture_engine.h"
#include "acquisition/capture_host.h"
#include "app/command_rules.h"
#include "app/help_launcher.h"
#include "app/spectrum_axis_dialogs.h"
#include "document/document_host.h"
#include "generator/playback_engine.h"
#include "generator/playback_host.h"
#include "panel/instrument.h"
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

class GeneratorWindow;
class ParameterHandlers;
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

class CMainFrame : public QMainWindow,
                   public document::DocumentHost,
                   public acquisition::CaptureHost,
                   public generator::PlaybackHost,
                   public panel::ControlHandler {
  Q_OBJECT
 public:
  // Creates the frame in its fixed order: splitter with both panes shown,
  // the menu and main buttons, then the trigger, sampling, oscilloscope and
  // spectrum toolbars (trigger and oscilloscope 1 shown).
  CMainFrame(panel::Instrument& instrument, FrameServices services);
  ~CMainFrame() override;

  // The document the frame shows; set once after the frame is created.
  void AttachDocument(document::CLumetraDoc* document);

  // Runs a menu or button command, as if the user chose it.
  void OnCommand(int commandId);
  // Brings every command's enabling and check mark up to date.
  void UpdateCommandUi();
  QAction* CommandAction(int commandId) const;

  // File New: asks to save, starts a new document, lets the panes take it.
  void OnFileNew();
  // File Open with a chosen path; false when the file was not loaded (its
  // message shown, the document as it was).
  bool OpenDocument(const std::string& path);
  // File Save: to the document's path, or as Save As when it has none.
  bool OnFileSave();
  bool OnFileSaveAs();
  // Writes the panel, as the frame shows it, to path; false after a message.
  bool SavePanel(const std::string& path);
  // The panes' initial update, oscilloscope first.
  void InitialUpdateViews();

  // Refills the toolbars from the panel and applies it to the frame, the
  // document and the panes.
  void ApplyPanelToFrame() override;
  // Brings the panes in line with the panel's shown flags, refreshes the
  // control enabling, and starts a pending auto-run.
  void ApplyInstrumentVisibility();
  // Trigger controls by the trigger mode and channels; sampling controls by
  // whether the generator shows its own signal.
  void UpdateControlEnabling();
  // The document's name, with the mark of unsaved changes, and the program's.
  void UpdateTitle();

  void UpdateAllViews() override;
  void PostCloseDocument() override;

  // CaptureHost (main_frame_sound.cpp)
  document::CLumetraDoc* ActiveDocument() override { return document_; }
  bool ScopeShown() const override { return scopeShown_; }
  bool SpectrumShown() const override { return spectrumShown_; }
  int ScopeType() const override;
  void ShowNewRecord() override;
  void RecordsDropped(std::uint64_t total) override;
  void CaptureStateChanged() override;

  // PlaybackHost (main_frame_sound.cpp)
  void StopCaptureIfRunning() override;
  void EnterGeneratorDisplay(const generator::OutputFormat& format) override;
  void LeaveGeneratorDisplay() override;
  void ShowBufferInDocument(std::span<const std::uint8_t> frames,
                            const generator::OutputFormat& format) override;
  void IssueRunStopOutput() override;
  void OutputStateChanged() override;
  bool DialogOpen() const override;
  void ApplyDialogPages() override;
  void RefreshDialogControls() override;
  void SetRunCaption(bool running) override;
  void UpdateDialogEnabling() override;
  void FocusDialog() override;
  void PostDialogRunStopClick() override;
  // The "Signal Generator Setting" dialog, kept for the frame's whole life.
  GeneratorWindow& Generator() const { return *generatorWindow_; }

  acquisition::CaptureEngine& Capture() { return *capture_; }
  generator::PlaybackEngine& Playback() { return *playback_; }
  const std::string& SoundDeviceName() const { return soundDeviceName_; }

  void OnSelectionChange(int controlId) override;
  void OnTextChange(int controlId) override;
  void OnFocusChange(int controlId, bool gained) override;

  int TriggerPairShown() const { return triggerPairShown_; }
  int ScopePairShown() const { return scopePairShown_; }
  int SpectrumPairShown() const { return spectrumPairShown_; }
  bool GeneratorShown() const { return generatorShown_; }

  panel::ParameterToolbars& Toolbars() override { return toolbars_; }
  ParameterToolbarsWidget& ToolbarWidgets() const { return *toolbarWidgets_; }
  QToolBar* CommandBar() const { return commandBar_; }
  QSplitter* Splitter() const { return splitter_; }
  ScopePane* ScopeView() const { return scopeView_; }
  SpectrumPane* SpectrumView() const { return spectrumView_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A line under the panes about a gap in the sound (main_frame_sound.cpp).
  void ShowSoundStatus(const std::string& text);
  void HideSoundStatus();
  void CreateSplitter();
  void CreateCommandBar();
  void CreateParameterToolbars();
  QAction* AddCommand(QWidget* menuOrBar, int commandId, const QString& text);

  void OnScopePane();
  void OnSpectrumPane();
  void TogglePair(int& pair, panel::ToolbarId first, panel::ToolbarId second);
  void SwitchPair(int& pair, panel::ToolbarId hide, panel::ToolbarId show, int newPair);
  // A tap on the oscilloscope brings its first toolbar forward, a tap on the
  // spectrum analyzer its own.
  void ShowFirstScopeToolbar();
  void ShowFirstSpectrumToolbar();
  void LoadFilesAtCreation();
  void OnFileOpen();
  bool SaveDocumentTo(const std::string& path);
  void OnScopeExport();
  void OnSpectrumExport();
  void OnSavePanelAsDefault();
  void OnSavePanelSetting();
  void OnLoadPanelSetting();
  // The Setting menu's dialogs (main_frame_settings.cpp).
  void OnNotes();
  void OnDisplay();
  void OnCalibration();
  // After the Display dialog applied: colours, draw mode and options show.
  void DisplayChanged();
  void OnSignalGenerator();
  void OnHelp();
  void OnAbout();
  void RunStop();
  void CreateSoundEngines();
  void CreateParameterHandlers();

  FrameState State() const;
  bool GeneratorShowsSignal() const;
  int ClientHeight() const;

  panel::Instrument& instrument_;
  FrameServices services_;
  document::CLumetraDoc* document_ = nullptr;

  panel::ParameterToolbars toolbars_;
  std::unique_ptr<ParameterToolbarsWidget> toolbarWidgets_;
  QSplitter* splitter_ = nullptr;
  ScopePane* scopeView_ = nullptr;
  SpectrumPane* spectrumView_ = nullptr;
  QToolBar* commandBar_ = nullptr;
  std::map<int, QAction*> actions_;

  bool scopeShown_ = true;
  bool spectrumShown_ = true;
  int reservedShown_ = 0;
  bool generatorShown_ = false;
  int triggerPairShown_ = 1;
  int scopePairShown_ = 1;
  int spectrumPairShown_ = 0;
  bool autoRunPending_ = false;
  bool closingForced_ = false;

  std::string soundDeviceName_;
  std::unique_ptr<acquisition::CaptureEngine> capture_;
  std::unique_ptr<generator::PlaybackEngine> playback_;
  std::unique_ptr<ParameterHandlers> handlers_;
  std::unique_ptr<GeneratorWindow> generatorWindow_;
  QtSpectrumAxisDialogs axisDialogs_{this};
  // The Display and Calibration dialogs' logic lives as long as the frame.
  settings::DisplayDialog displayDialog_{instrument_.display, instrument_.calibration, services_.ui,
                                         services_.programDirectory, [this] { DisplayChanged(); }};
  settings::CalibrationDialog calibrationDialog_{instrument_.calibration, instrument_.display,
                                                 services_.ui, services_.programDirectory};
};

}  // namespace quillon::app
