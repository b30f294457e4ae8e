#pragma once
// FrameModel: what the main window decides, without the toolkit. It keeps
// which panes and toolbars show and where start-up stands, routes the
// commands it owns (panes, toolbar pairs, files) and hands the others to the
// window,
// works out each command's enabling and check mark, applies a panel to the
// frame, and takes the parameter toolbars' changes. The window binds its
// widgets to it and implements FrameWindow.
#include "document/new_document_kind.h"
#include "frame/command_rules.h"
#include "frame/file_commands.h"
#include "frame/frame_window.h"
#include "frame/parameter_handlers.h"
#include "frame/startup_phase.h"
#include "frame/toolbar_pairs.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"

namespace quillon::frame {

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
  const ToolbarPairs& Pairs() const { return pairs_; }
  // A tap on a pane brings its instrument's first toolbar forward.
  void ShowFirstScopeToolbar();
  void ShowFirstSpectrumToolbar();
  // While the generator's dialog is open (a panel saved then records it).
  bool GeneratorShown() const { return generatorShown_; }
  void SetGeneratorShown(bool shown) { generatorShown_ = shown; }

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
  // and a configured auto-run starts once start-up is over.
  void ApplyInstrumentVisibility();
  void UpdateControlEnabling();

  // --- the parameter toolbars (ControlHandler)
  void OnSelectionChange(int controlId) override;
  void OnTextChange(int controlId) override;
  void OnFocusChange(int controlId, bool gained) override;

 private:
  panel::ParameterToolbars& toolbars_;
  instrument::Instrument& instrument_;
  FrameWindow& window_;
  ParameterHandlers handlers_;
  ToolbarPairs pairs_;
  FileCommands files_;
  StartupPhase phase_ = StartupPhase::ViewsFromPanel;
  bool scopeShown_ = true;
  bool spectrumShown_ = true;
  bool generatorShown_ = false;
  bool autoRunPending_ = false;
};

}  // namespace quillon::frame
