#pragma once
// FrameModel: what the main window decides, without the toolkit. It keeps
// which panes and toolbars show and where start-up stands, routes the
// commands it owns (panes, toolbar pairs, files, the sound engines, the
// generator's dialog) and hands the others to the window, works out each
// command's enabling and check mark, the title and whether the window may
// close, applies a panel to the frame, takes the parameter toolbars'
// changes, and answers the sound engines (FrameCaptureHost,
// FramePlaybackHost). The window binds its widgets to it and implements
// FrameWindow.
#include <optional>
#include <string>

#include "document/new_document_kind.h"
#include "frame/command_rules.h"
#include "frame/file_commands.h"
#include "frame/frame_capture_host.h"
#include "frame/frame_playback_host.h"
#include "frame/frame_window.h"
#include "frame/parameter_handlers.h"
#include "frame/startup_phase.h"
#include "frame/toolbar_pairs.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"

namespace quillon::frame {

// The window's title: the document's name, and whether it carries the mark
// of unsaved changes.
struct FrameTitle {
  std::string documentName;
  bool modified = false;
};

// Whether showing the instruments starts the configured auto-run.
enum class AutoRun { AsConfigured, Skip };

class FrameModel : public panel::ControlHandler {
 public:
  FrameModel(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
             FrameWindow& window, FileServices services);

  // --- commands
  // Runs a menu or button command, as if the user chose it: a disabled one
  // only refreshes the command UI. The window runs the ones that are its own.
  void OnCommand(int commandId);
  FrameState State() const;
  // The command's enabling and check mark in state. The Run/Stop monitoring
  // mark shows while acquisition runs and once for a pending auto-run, and
  // stays as it is during a restart.
  CommandStatus CommandUi(int commandId, const FrameState& state);
  // The Run/Stop mark shows once ahead of the configured auto-run.
  void AwaitAutoRun() { autoRunPending_ = instrument_.display.autoRunAtStartup; }

  FileCommands& Files() { return files_; }

  // --- panes and toolbars
  bool ScopeShown() const { return scopeShown_; }
  bool SpectrumShown() const { return spectrumShown_; }
  // The last instrument shown cannot be closed.
  void ToggleScopePane();
  void ToggleSpectrumPane();
  // Setting > Measurement Line: on shows the record's figures at once.
  void ToggleMeasurementLine();
  const ToolbarPairs& Pairs() const { return pairs_; }
  // A tap on a pane brings its instrument's first toolbar forward.
  void ShowFirstScopeToolbar();
  void ShowFirstSpectrumToolbar();
  // While the generator's dialog is open (a panel saved then records it).
  bool GeneratorShown() const { return generatorShown_; }
  // Signal Generator: the dialog runs until the user closes it.
  void RunGeneratorDialog();

  // --- panel and start-up
  StartupPhase Phase() const { return phase_; }
  // A panel file was read from the menu; the next new document applies it.
  void PanelLoaded() { phase_ = StartupPhase::PanelLoaded; }
  document::NewDocumentKind NextNewDocument() const { return NewDocumentKindFor(phase_); }
  // The views' initial update for a new document, oscilloscope first.
  void InitialUpdateViews();
  // Refills the toolbars from the panel and applies it to the frame, the
  // document and the views.
  void ApplyPanelToFrame();
  // The panes follow the panel's shown flags, the controls their enabling,
  // and a configured auto-run starts once start-up is over (unless skipped).
  void ApplyInstrumentVisibility(AutoRun autoRun = AutoRun::AsConfigured);
  void UpdateControlEnabling();

  // --- the window and its document
  // Marked exactly when closing would ask to save; nothing without a document.
  std::optional<FrameTitle> Title() const;
  // The document cannot go on: the window closes from the event loop,
  // without asking to save.
  void PostCloseDocument();
  // Whether the window may close now: false when the user cancelled saving.
  bool MayClose();
  // The Display dialog applied: colours, draw mode and options show.
  void DisplayChanged();
  // The document holds another record: the measurement line, when on,
  // measures it.
  void RecordChanged();
  bool MeasurementLineOn() const { return measurementLineOn_; }

  // --- what the sound engines report, and ask of the frame
  acquisition::CaptureHost& HostForCapture() { return captureHost_; }
  generator::PlaybackHost& HostForPlayback() { return playbackHost_; }

  // --- the parameter toolbars (ControlHandler)
  void OnSelectionChange(int controlId) override;
  void OnTextChange(int controlId) override;
  void OnFocusChange(int controlId, bool gained) override;

 private:
  panel::ParameterToolbars& toolbars_;
  instrument::Instrument& instrument_;
  FrameWindow& window_;
  ParameterHandlers handlers_;
  platform::Scheduler& scheduler_;
  ToolbarPairs pairs_;
  FileCommands files_;
  FrameCaptureHost captureHost_{*this, toolbars_, window_};
  FramePlaybackHost playbackHost_{*this, instrument_, toolbars_, window_};
  StartupPhase phase_ = StartupPhase::ViewsFromPanel;
  bool scopeShown_ = true;
  bool spectrumShown_ = true;
  bool generatorShown_ = false;
  bool autoRunPending_ = false;
  bool closingForced_ = false;
  bool measurementLineOn_ = false;  // off at every start; kept in no file
};

}  // namespace quillon::frame
