#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <algorithm>

#include "app/about_dialog.h"
#include "app/command_icons.h"
#include "app/command_ids.h"
#include "app/generator_window.h"
#include "app/parameter_handlers.h"
#include "app/parameter_toolbars_widget.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "document/document_template.h"
#include "document/lumetra_doc.h"
#include "panel/control_ids.h"
#include "panel/trigger_enabling.h"
#include "scope/scope_scales.h"
#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::app {

using panel::ToolbarId;

CMainFrame::CMainFrame(panel::Instrument& instrument, FrameServices services)
    : instrument_(instrument), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8(document::kProgramTitle));
  setObjectName(QStringLiteral("mainFrame"));
  CreateSplitter();
  CreateCommandBar();
  CreateParameterToolbars();
  LoadFilesAtCreation();
  CreateSoundEngines();
  CreateParameterHandlers();
  autoRunPending_ = instrument_.display.autoRunAtStartup;
  // Fits a 1366 × 768 screen with every toolbar control showing.
  resize(kDefaultWidth, kDefaultHeight);
  UpdateCommandUi();
}

CMainFrame::~CMainFrame() {
  // Both engines stop a run before the frame they report to goes; the
  // generator's window uses the playback engine.
  generatorWindow_.reset();
  playback_.reset();
  capture_.reset();
  toolbars_.SetHandler(nullptr);
}

void CMainFrame::AttachDocument(document::CLumetraDoc* document) {
  document_ = document;
  scopeView_->View().AttachDocument(document);
  spectrumView_->View().AttachDocument(document);
  UpdateTitle();
}

// --- creation -------------------------------------------------------------

void CMainFrame::CreateSplitter() {
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(true);
  // What a pane posts (its commands among them) reaches the frame through
  // the event loop.
  const auto post = [this](platform::Scheduler::Task task) {
    services_.scheduler.Post(std::move(task));
  };
  const auto run = [this](int commandId) { OnCommand(commandId); };
  scopeView_ = new ScopePane(
      instrument_, toolbars_, services_.ui, post, run, [this] { ShowFirstScopeToolbar(); },
      splitter_);
  scopeView_->setObjectName(QStringLiteral("scopePane"));
  spectrumView_ = new SpectrumPane(
      instrument_, toolbars_, services_.ui, post, run, [this] { ShowFirstSpectrumToolbar(); },
      [this] { return spectrumShown_; }, splitter_);
  spectrumView_->setObjectName(QStringLiteral("spectrumPane"));
  splitter_->addWidget(scopeView_);
  splitter_->addWidget(spectrumView_);
  splitter_->setSizes({1, 1});
  setCentralWidget(splitter_);
  scopeShown_ = spectrumShown_ = true;
}

QAction* CMainFrame::AddCommand(QWidget* menuOrBar, int commandId, const QString& text) {
  QAction*& action = actions_[commandId];
  if (action == nullptr) {
    action = new QAction(text, this);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
  }
  menuOrBar->addAction(action);
  return action;
}

void CMainFrame::CreateCommandBar() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  AddCommand(file, cmd::kFileNew, QStringLiteral("&New"))->setShortcut(QKeySequence::New);
  AddCommand(file, cmd::kFileOpen, QStringLiteral("&Open..."))->setShortcut(QKeySequence::Open);
  AddCommand(file, cmd::kFileSave, QStringLiteral("&Save"))->setShortcut(QKeySequence::Save);
  AddCommand(file, cmd::kFileSaveAs, QStringLiteral("Save &As..."));
  file->addSeparator();
  AddCommand(file, cmd::kScopeExport, QStringLiteral("Oscilloscope &Export..."));
  AddCommand(file, cmd::kSpectrumExport, QStringLiteral("Spectrum Analyzer E&xport..."));
  file->addSeparator();
  AddCommand(file, cmd::kExit, QStringLiteral("E&xit"))->setShortcut(QKeySequence::Quit);

  QMenu* setting = menuBar()->addMenu(QStringLiteral("&Setting"));
  AddCommand(setting, cmd::kCalibration, QStringLiteral("&Calibration..."));
  AddCommand(setting, cmd::kDisplay, QStringLiteral("&Display..."));
  AddCommand(setting, cmd::kNotes, QStringLiteral("&Notes..."));
  AddCommand(setting, cmd::kSignalGenerator, QStringLiteral("Signal &Generator..."));
  setting->addSeparator();
  AddCommand(setting, cmd::kSpectrumXScale, QStringLiteral("Spectrum Analyzer &X Scale..."));
  AddCommand(setting, cmd::kSpectrumYScale, QStringLiteral("Spectrum Analyzer &Y Scale..."));
  setting->addSeparator();
  AddCommand(setting, cmd::kTriggerPair, QStringLiteral("&Trigger/Sampling Parameters"))
      ->setCheckable(true);
  AddCommand(setting, cmd::kScopePair, QStringLiteral("&Oscilloscope Parameters"))
      ->setCheckable(true);
  AddCommand(setting, cmd::kSpectrumPair, QStringLiteral("Spectrum &Analyzer Parameters"))
      ->setCheckable(true);
  setting->addSeparator();
  AddCommand(setting, cmd::kSavePanelAsDefault, QStringLiteral("Save Panel Setting as De&fault"));
  AddCommand(setting, cmd::kSavePanel, QStringLiteral("Save &Panel Setting..."));
  AddCommand(setting, cmd::kLoadPanel, QStringLiteral("&Load Panel Setting..."));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  AddCommand(help, cmd::kHelpTopic, QStringLiteral("&Help Topic"))
      ->setShortcut(QKeySequence::HelpContents);
  AddCommand(help, cmd::kAbout, QStringLiteral("&About Quillon..."));

  commandBar_ = new QToolBar(QStringLiteral("Command bar"), this);
  commandBar_->setObjectName(QStringLiteral("commandBar"));
  commandBar_->setMovable(false);
  commandBar_->setFloatable(false);
  commandBar_->toggleViewAction()->setEnabled(false);
  const QColor ink = palette().color(QPalette::WindowText);
  struct Button {
    int id;
    ButtonPicture picture;
    const char* tip;
  };
  for (const Button& b :
       {Button{cmd::kRunStop, ButtonPicture::RunStopInput, "Run/Stop monitoring input"},
        Button{cmd::kScopePane, ButtonPicture::Oscilloscope, "Oscilloscope"},
        Button{cmd::kSpectrumPane, ButtonPicture::SpectrumAnalyzer, "Spectrum Analyzer"},
        Button{cmd::kRunStopOutput, ButtonPicture::RunStopOutput, "Run/Stop output"}}) {
    QAction* action = AddCommand(commandBar_, b.id, QString::fromUtf8(b.tip));
    action->setCheckable(true);
    action->setIcon(MakeButtonIcon(b.picture, ink));
    action->setToolTip(QString::fromUtf8(b.tip));
  }
  addToolBar(Qt::TopToolBarArea, commandBar_);
  addToolBarBreak(Qt::TopToolBarArea);
}

void CMainFrame::CreateParameterToolbars() {
  toolbars_.Create(instrument_.panel, instrument_.display, instrument_.trigger,
                   instrument_.sampling);
  toolbarWidgets_ = std::make_unique<ParameterToolbarsWidget>(
      toolbars_, this, [this](int commandId) { OnCommand(commandId); });
  for (int i = 0; i < panel::kToolbarCount; ++i) {
    // The spectrum analyzer's pair gets a row of its own: beside the other
    // two it would need about 1200 pixels, and Qt folds what does not fit
    // into an overflow menu.
    if (static_cast<ToolbarId>(i) == ToolbarId::Spectrum1) addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolbarWidgets_->Bar(static_cast<ToolbarId>(i)));
  }
  toolbars_.SetHandler(this);
  triggerPairShown_ = 1;
  scopePairShown_ = 1;
  spectrumPairShown_ = 0;
}

// --- command routing -------------------------------------------------------

void CMainFrame::OnCommand(int commandId) {
  if (!EvaluateCommand(commandId, State()).enabled) {
    UpdateCommandUi();
    return;
  }
  switch (commandId) {
    case cmd::kFileNew: OnFileNew(); break;
    case cmd::kFileOpen: OnFileOpen(); break;
    case cmd::kFileSave: OnFileSave(); break;
    case cmd::kFileSaveAs: OnFileSaveAs(); break;
    case cmd::kScopeExport: OnScopeExport(); break;
    case cmd::kSpectrumExport: OnSpectrumExport(); break;
    case cmd::kSavePanelAsDefault: OnSavePanelAsDefault(); break;
    case cmd::kSavePanel: OnSavePanelSetting(); break;
    case cmd::kLoadPanel: OnLoadPanelSetting(); break;
    case cmd::kExit: close(); break;
    case cmd::kNotes: OnNotes(); break;
    case cmd::kDisplay: OnDisplay(); break;
    case cmd::kCalibration: OnCalibration(); break;
    case cmd::kSignalGenerator: OnSignalGenerator(); break;
    case cmd::kSpectrumXScale:
      spectrum::OnSpectrumXScale(spectrumView_->Context(), axisDialogs_);
      break;
    case cmd::kSpectrumYScale:
      spectrum::OnSpectrumYScale(spectrumView_->Context(), axisDialogs_);
      break;
    case cmd::kHelpTopic: OnHelp(); break;
    case cmd::kAbout: OnAbout(); break;
    case cmd::kRunStop: RunStop(); break;
    case cmd::kRunStopOutput: playback_->ToggleOutput(); break;
    case cmd::kScopePane: OnScopePane(); break;
    case cmd::kSpectrumPane: OnSpectrumPane(); break;
    case cmd::kTriggerPair:
      TogglePair(triggerPairShown_, ToolbarId::Trigger, ToolbarId::Sampling);
      break;
    case cmd::kScopePair: TogglePair(scopePairShown_, ToolbarId::Scope1, ToolbarId::Scope2); break;
    case cmd::kSpectrumPair:
      TogglePair(spectrumPairShown_, ToolbarId::Spectrum1, ToolbarId::Spectrum2);
      break;
    case panel::ids::kShowSampling:
      SwitchPair(triggerPairShown_, ToolbarId::Trigger, ToolbarId::Sampling, 2);
      break;
    case panel::ids::kShowTrigger:
      SwitchPair(triggerPairShown_, ToolbarId::Sampling, ToolbarId::Trigger, 1);
      break;
    case panel::ids::kShowScope2:
      SwitchPair(scopePairShown_, ToolbarId::Scope1, ToolbarId::Scope2, 2);
      break;
    case panel::ids::kShowScope1:
      SwitchPair(scopePairShown_, ToolbarId::Scope2, ToolbarId::Scope1, 1);
      break;
    case panel::ids::kShowSpectrum2:
      SwitchPair(spectrumPairShown_, ToolbarId::Spectrum1, ToolbarId::Spectrum2, 2);
      break;
    case panel::ids::kShowSpectrum1:
      SwitchPair(spectrumPairShown_, ToolbarId::Spectrum2, ToolbarId::Spectrum1, 1);
      break;
    default: break;
  }
  UpdateCommandUi();
}

FrameState CMainFrame::State() const {
  FrameState s;
  s.running = capture_->Running();
  s.restartPending = capture_->RestartPending();
  s.holdsSamples = document_ != nullptr && document_->sampleCount != 0;
  s.scopeShown = scopeShown_;
  s.spectrumShown = spectrumShown_;
  s.spectrumIsAms = spectrumView_->View().Settings().type == spectrum::kAms;
  s.generatorShowsSignal = GeneratorShowsSignal();
  s.outputRunning = playback_->Running();
  s.triggerPair = triggerPairShown_;
  s.scopePair = scopePairShown_;
  s.spectrumPair = spectrumPairShown_;
  return s;
}

bool CMainFrame::GeneratorShowsSignal() const {
  return playback_ != nullptr && playback_->DisplayActive();
}

void CMainFrame::UpdateCommandUi() {
  UpdateTitle();
  const FrameState state = State();
  for (const auto& [id, action] : actions_) {
    const CommandStatus status = EvaluateCommand(id, state);
    action->setEnabled(status.enabled);
    if (status.checked) action->setChecked(*status.checked);
  }
  // Run/Stop shows its mark while acquisition runs, and once for a pending
  // auto-run; during a restart the mark stays as it is.
  QAction* runStop = actions_.at(cmd::kRunStop);
  if (state.running) {
    runStop->setChecked(true);
  } else if (autoRunPending_) {
    runStop->setChecked(true);
    autoRunPending_ = false;
  } else if (!state.restartPending) {
    runStop->setChecked(false);
  }
}

QAction* CMainFrame::CommandAction(int commandId) const {
  const auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

// --- panes and toolbar pairs ----------------------------------------------

int CMainFrame::ClientHeight() const {
  // While the frame is hidden the splitter has no height yet; the row
  // proportions are what counts.
  return std::max(splitter_->height(), 1000);
}

void CMainFrame::OnScopePane() {
  const int h = ClientHeight();
  if (scopeShown_) {
    if (!spectrumShown_) return;  // the last instrument cannot be closed
    splitter_->setSizes({0, h});
    scopeShown_ = false;
  } else {
    splitter_->setSizes(spectrumShown_ ? QList<int>{h / 2, h / 2} : QList<int>{h, 0});
    scopeShown_ = true;
  }
  scopeView_->update();
  spectrumView_->update();
}

void CMainFrame::OnSpectrumPane() {
  const int h = ClientHeight();
  if (spectrumShown_) {
    if (!scopeShown_) return;
    splitter_->setSizes({h, 0});
    spectrumShown_ = false;
  } else {
    splitter_->setSizes(scopeShown_ ? QList<int>{h / 2, h / 2} : QList<int>{0, h});
    spectrumShown_ = true;
  }
  scopeView_->update();
  spectrumView_->update();
}

void CMainFrame::TogglePair(int& pair, ToolbarId first, ToolbarId second) {
  switch (pair) {
    case 0:
      toolbars_.SetVisible(first, true);
      pair = 1;
      break;
    case 1:
      toolbars_.SetVisible(first, false);
      pair = 0;
      break;
    default:
      toolbars_.SetVisible(second, false);
      pair = 0;
      break;
  }
}

void CMainFrame::ShowFirstScopeToolbar() {
  toolbars_.SetVisible(ToolbarId::Scope1, true);
  toolbars_.SetVisible(ToolbarId::Scope2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum1, false);
  toolbars_.SetVisible(ToolbarId::Spectrum2, false);
  scopePairShown_ = 1;
  spectrumPairShown_ = 0;
  UpdateCommandUi();
}

void CMainFrame::ShowFirstSpectrumToolbar() {
  toolbars_.SetVisible(ToolbarId::Scope1, false);
  toolbars_.SetVisible(ToolbarId::Scope2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum1, true);
  scopePairShown_ = 0;
  spectrumPairShown_ = 1;
  UpdateCommandUi();
}

void CMainFrame::SwitchPair(int& pair, ToolbarId hide, ToolbarId show, int newPair) {
  toolbars_.SetVisible(hide, false);
  toolbars_.SetVisible(show, true);
  pair = newPair;
}

// --- panel, visibility, enabling -------------------------------------------

void CMainFrame::ApplyPanelToFrame() {
  toolbars_.RefillLists(instrument_.panel, instrument_.display);
  instrument_.startupPhase = 0;
  instrument_.newDocumentFlag = true;
  ApplyInstrumentVisibility();
  if (document_ != nullptr) {
    document_->ApplySamplingParameters(panel::SamplingFromToolbars(toolbars_, instrument_.panel));
  }
  scope::ApplyScopeScales(scopeView_->Context());
  spectrum::ApplySpectrumSettings(spectrumView_->Context());
  UpdateAllViews();
  UpdateControlEnabling();
  UpdateCommandUi();
}

void CMainFrame::ApplyInstrumentVisibility() {
  if ((instrument_.panel.scopeShown != 0) != scopeShown_) OnScopePane();
  if ((instrument_.panel.spectrumShown != 0) != spectrumShown_) OnSpectrumPane();
  UpdateControlEnabling();
  if (instrument_.display.autoRunAtStartup && !capture_->Running() &&
      instrument_.startupPhase >= 2) {
    capture_->RunStop();
    commandBar_->hide();
    commandBar_->show();
  }
  UpdateCommandUi();
}

void CMainFrame::UpdateControlEnabling() {
  namespace ids = panel::ids;
  panel::ApplyTriggerEnabling(toolbars_);

  const bool free = !GeneratorShowsSignal();
  for (int id : {ids::kTriggerMode, ids::kSamplingFrequency, ids::kSamplingChannels,
                 ids::kSamplingResolution}) {
    toolbars_.Enable(id, free);
  }
  toolbars_.Enable(ids::kRecordLength, free && instrument_.display.recordLengthViaPoint);
}

// --- document and views ------------------------------------------------------

void CMainFrame::OnFileNew() {
  if (document_ == nullptr) return;
  if (!document_->SaveModified(services_.ui, [this] { return OnFileSave(); })) return;
  document_->OnNewDocument();
  InitialUpdateViews();
  UpdateCommandUi();
}

void CMainFrame::InitialUpdateViews() {
  scopeView_->OnInitialUpdate();
  spectrumView_->OnInitialUpdate();
}

void CMainFrame::UpdateAllViews() {
  scopeView_->update();
  spectrumView_->update();
  UpdateTitle();
}

void CMainFrame::UpdateTitle() {
  if (document_ == nullptr) return;
  // "[*]" is where Qt shows the mark of unsaved changes.
  setWindowTitle(QString::fromStdString(document_->Title()) + QStringLiteral("[*] - ") +
                 QString::fromUtf8(document::kProgramTitle));
  // Marked exactly when closing would ask to save: a new document's
  // changes are not asked about.
  setWindowModified(document_->IsModified() && !instrument_.newDocumentFlag);
}

void CMainFrame::PostCloseDocument() {
  services_.scheduler.Post([this] {
    closingForced_ = true;
    close();
  });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!closingForced_ && document_ != nullptr &&
      !document_->SaveModified(services_.ui, [this] { return OnFileSave(); })) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

// --- parameter controls ------------------------------------------------------

void CMainFrame::OnSelectionChange(int controlId) {
  handlers_->OnSelectionChange(controlId);
  UpdateCommandUi();
}

void CMainFrame::OnTextChange(int controlId) { handlers_->OnTextChange(controlId); }
void CMainFrame::OnFocusChange(int controlId, bool gained) {
  handlers_->OnFocusChange(controlId, gained);
}

// --- settings, help, about -------------------------------------------------

void CMainFrame::OnHelp() {
  const std::string url = HelpUrl(services_.executableDirectory, "Main_Contents");
  const auto failed = [ui = &services_.ui] {
    ui->Message("Could not run peghelp.exe", platform::Buttons::Ok, platform::Icon::Error);
  };
  if (services_.openUrl) {
    services_.openUrl(url, failed);
  } else {
    failed();
  }
}

void CMainFrame::OnAbout() {
  CAboutDlg dialog(soundDeviceName_, this);
  dialog.exec();
}

void CMainFrame::RunStop() { capture_->RunStop(); }

}  // namespace quillon::app
