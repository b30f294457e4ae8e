/*
 * Keeps the main window's decisions apart from the toolkit. OnCommand checks each command against
 * EvaluateCommand on a fresh State snapshot. It runs the commands it owns through FileCommands,
 * ToolbarPairs or its own pane and dialog methods, hands the rest to the window, and refreshes the
 * command UI afterwards. CommandUi applies the same rules to enabling and check marks, with extra
 * handling for the Run/Stop mark. ApplyPanelToFrame pushes a loaded panel into the toolbars,
 * panes, document and views in a fixed order. Toolbar events pass straight to ParameterHandlers,
 * and the measurement line is refreshed through RecordChanged.
 */
#include "frame/frame_model.h"

#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "frame/control_enabling.h"
#include "frame/measurement_line.h"
#include "panel/control_ids.h"
#include "panel/toolbar_parameters.h"
#include "spectrum/spectrum_settings.h"

namespace quillon::frame {

// Members initialise in declaration order, so handlers_, pairs_ and files_ are built before
// captureHost_ and playbackHost_, which take *this. scheduler_ is bound from services before
// services is moved into files_.
FrameModel::FrameModel(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                       FrameWindow& window, FileServices services)
    : toolbars_(toolbars),
      instrument_(instrument),
      window_(window),
      handlers_(toolbars, instrument, window),
      scheduler_(services.scheduler),
      pairs_(toolbars),
      files_(instrument, toolbars, *this, window, std::move(services)) {}

// --- commands ------------------------------------------------------------------

void FrameModel::OnCommand(int commandId) {
  namespace ids = panel::ids;
  // The rules that grey out a command are checked again here, so a command that arrives while
  // disabled changes nothing and only refreshes the command UI.
  if (!EvaluateCommand(commandId, State()).enabled) {
    window_.UpdateCommandUi();
    return;
  }
  // Only the ids listed here belong to the model; any other id goes to the window's
  // RunWindowCommand.
  switch (commandId) {
    case cmd::kFileNew: files_.OnFileNew(); break;
    case cmd::kFileOpen: files_.OnFileOpen(); break;
    case cmd::kFileSave: files_.OnFileSave(); break;
    case cmd::kFileSaveAs: files_.OnFileSaveAs(); break;
    case cmd::kScopeExport: files_.OnScopeExport(); break;
    case cmd::kSpectrumExport: files_.OnSpectrumExport(); break;
    case cmd::kSavePanelAsDefault: files_.OnSavePanelAsDefault(); break;
    case cmd::kSavePanel: files_.OnSavePanelSetting(); break;
    case cmd::kLoadPanel: files_.OnLoadPanelSetting(); break;
    // CloseWindow asks MayClose, so Exit can still be cancelled while saving.
    case cmd::kExit: window_.CloseWindow(); break;
    case cmd::kSignalGenerator: RunGeneratorDialog(); break;
    case cmd::kRunStop: window_.RunStopCapture(); break;
    case cmd::kRunStopOutput: window_.RunStopOutput(); break;
    case cmd::kScopePane: ToggleScopePane(); break;
    case cmd::kSpectrumPane: ToggleSpectrumPane(); break;
    case cmd::kMeasurementLine: ToggleMeasurementLine(); break;
    // Toggle flips a pair between its two toolbars, while the panel ids below Switch to a named
    // one.
    case cmd::kTriggerPair: pairs_.Toggle(ToolbarPair::TriggerSampling); break;
    case cmd::kScopePair: pairs_.Toggle(ToolbarPair::Scope); break;
    case cmd::kSpectrumPair: pairs_.Toggle(ToolbarPair::Spectrum); break;
    case ids::kShowSampling: pairs_.Switch(ToolbarPair::TriggerSampling, PairShown::Second); break;
    case ids::kShowTrigger: pairs_.Switch(ToolbarPair::TriggerSampling, PairShown::First); break;
    case ids::kShowScope2: pairs_.Switch(ToolbarPair::Scope, PairShown::Second); break;
    case ids::kShowScope1: pairs_.Switch(ToolbarPair::Scope, PairShown::First); break;
    case ids::kShowSpectrum2: pairs_.Switch(ToolbarPair::Spectrum, PairShown::Second); break;
    case ids::kShowSpectrum1: pairs_.Switch(ToolbarPair::Spectrum, PairShown::First); break;
    default: window_.RunWindowCommand(commandId); break;
  }
  // Every command that ran ends with a refresh, since most of them change what State reports.
  window_.UpdateCommandUi();
}

// Rebuilt on each call; holdsSamples is false both with no document and with a document holding
// zero samples.
FrameState FrameModel::State() const {
  const document::CLumetraDoc* doc = window_.ActiveDocument();
  FrameState s;
  s.running = window_.CaptureRunning();
  s.restartPending = window_.CaptureRestartPending();
  s.holdsSamples = doc != nullptr && doc->sampleCount != 0;
  s.scopeShown = scopeShown_;
  s.spectrumShown = spectrumShown_;
  s.spectrumIsAms = window_.SpectrumSettings().type == spectrum::kAms;
  s.generatorShowsSignal = window_.GeneratorShowsSignal();
  s.outputRunning = window_.OutputRunning();
  s.measurementLine = measurementLineOn_;
  s.triggerPair = pairs_.Shown(ToolbarPair::TriggerSampling);
  s.scopePair = pairs_.Shown(ToolbarPair::Scope);
  s.spectrumPair = pairs_.Shown(ToolbarPair::Spectrum);
  return s;
}

// Only kRunStop departs from EvaluateCommand, and this method consumes autoRunPending_. Trace: not
// running with an auto-run pending gives a check once and clears the flag, so the next refresh
// (still not running, no restart pending) clears the check. While a restart is pending and capture
// is not running, EvaluateCommand's mark is left as it is.
CommandStatus FrameModel::CommandUi(int commandId, const FrameState& state) {
  CommandStatus status = EvaluateCommand(commandId, state);
  if (commandId != cmd::kRunStop) return status;
  if (state.running) {
    status.checked = true;
  } else if (autoRunPending_) {
    status.checked = true;
    autoRunPending_ = false;
  } else if (!state.restartPending) {
    status.checked = false;
  }
  return status;
}

// --- panes and toolbars --------------------------------------------------------

void FrameModel::ToggleScopePane() {
  // Refuses to hide the scope when it is the only pane shown, so ShowPanes never receives two
  // false flags from here.
  if (scopeShown_ && !spectrumShown_) return;
  scopeShown_ = !scopeShown_;
  window_.ShowPanes(scopeShown_, spectrumShown_);
}

void FrameModel::ToggleSpectrumPane() {
  if (spectrumShown_ && !scopeShown_) return;
  spectrumShown_ = !spectrumShown_;
  window_.ShowPanes(scopeShown_, spectrumShown_);
}

void FrameModel::ShowFirstScopeToolbar() {
  pairs_.ShowFirstScopeToolbar();
  window_.UpdateCommandUi();
}

void FrameModel::ShowFirstSpectrumToolbar() {
  pairs_.ShowFirstSpectrumToolbar();
  window_.UpdateCommandUi();
}

// ExecGeneratorDialog returns only once the dialog closes, so generatorShown_ is true exactly
// while it is open.
void FrameModel::RunGeneratorDialog() {
  // A panel saved meanwhile records that the dialog is open.
  generatorShown_ = true;
  window_.ExecGeneratorDialog();
  generatorShown_ = false;
  window_.UpdateCommandUi();
}

// --- panel and start-up --------------------------------------------------------

void FrameModel::InitialUpdateViews() {
  // TakeViewStart is given phase_ once for each view, scope first. RecordChanged then measures the
  // new document's record if the line is on.
  window_.StartScopeView(TakeViewStart(phase_));
  window_.StartSpectrumView(TakeViewStart(phase_));
  RecordChanged();
}

// Lists are refilled before anything reads the toolbars, and the document's sampling is taken from
// the refilled toolbars. Scope and spectrum take their settings before the views redraw.
void FrameModel::ApplyPanelToFrame() {
  toolbars_.RefillLists(instrument_.panel, instrument_.display);
  phase_ = StartupPhase::ViewsFromPanel;
  // While this flag is set, Title shows no modified mark.
  instrument_.newDocumentFlag = true;
  ApplyInstrumentVisibility();
  if (document::CLumetraDoc* doc = window_.ActiveDocument())
    doc->ApplySamplingParameters(panel::SamplingFromToolbars(toolbars_, instrument_.panel));
  window_.ScopeTakesRanges();
  window_.SpectrumTakesSettings();
  window_.UpdateAllViews();
  UpdateControlEnabling();
  window_.UpdateCommandUi();
}

void FrameModel::ApplyInstrumentVisibility(AutoRun autoRun) {
  // A pane toggles only when the panel disagrees with it. Because a toggle refuses to hide the
  // last pane, a panel with both flags zero hides the scope and leaves the spectrum shown.
  if ((instrument_.panel.scopeShown != 0) != scopeShown_) ToggleScopePane();
  if ((instrument_.panel.spectrumShown != 0) != spectrumShown_) ToggleSpectrumPane();
  UpdateControlEnabling();
  // Starts only if the caller did not pass Skip, the display asks for auto-run, capture is not
  // already running, and AutoRunAllowed accepts the current phase.
  if (autoRun == AutoRun::AsConfigured && instrument_.display.autoRunAtStartup &&
      !window_.CaptureRunning() && AutoRunAllowed(phase_)) {
    window_.StartAutoRun();
  }
  window_.UpdateCommandUi();
}

void FrameModel::UpdateControlEnabling() {
  frame::UpdateControlEnabling(toolbars_, instrument_.display, window_.GeneratorShowsSignal());
}

// --- the window and its document ------------------------------------------------

std::optional<FrameTitle> FrameModel::Title() const {
  const document::CLumetraDoc* doc = window_.ActiveDocument();
  // Without a document there is no title.
  if (doc == nullptr) return std::nullopt;
  // A new document's changes are not asked about, so they carry no mark.
  return FrameTitle{doc->Title(), doc->IsModified() && !instrument_.newDocumentFlag};
}

void FrameModel::PostCloseDocument() {
  // The close is posted rather than done now. closingForced_ is set inside the task, just before
  // CloseWindow, so MayClose lets the close through without SaveModified. The task captures this,
  // so the model must outlive it.
  scheduler_.Post([this] {
    closingForced_ = true;
    window_.CloseWindow();
  });
}

bool FrameModel::MayClose() {
  // Evaluated in order, so SaveModified runs only when the close is not forced and a document
  // exists. Its false result (the user cancelled) keeps the window open.
  return closingForced_ || window_.ActiveDocument() == nullptr || files_.SaveModified();
}

void FrameModel::ToggleMeasurementLine() {
  measurementLineOn_ = !measurementLineOn_;
  if (measurementLineOn_) {
    RecordChanged();
  } else {
    window_.HideMeasurementLine();
  }
}

// Does nothing while the line is off. With no document, the line is shown empty rather than
// hidden.
void FrameModel::RecordChanged() {
  if (!measurementLineOn_) return;
  const document::CLumetraDoc* doc = window_.ActiveDocument();
  window_.ShowMeasurementLine(doc != nullptr ? MeasurementLineText(*doc) : std::string());
}

void FrameModel::DisplayChanged() {
  window_.UpdateAllViews();
  UpdateControlEnabling();
}

// --- the parameter toolbars ----------------------------------------------------

void FrameModel::OnSelectionChange(int controlId) {
  // Only selection changes refresh the command UI; text and focus changes do not.
  handlers_.OnSelectionChange(controlId);
  window_.UpdateCommandUi();
}

void FrameModel::OnTextChange(int controlId) { handlers_.OnTextChange(controlId); }

void FrameModel::OnFocusChange(int controlId, bool gained) {
  handlers_.OnFocusChange(controlId, gained);
}

}  // namespace quillon::frame
