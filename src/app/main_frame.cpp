/*
 * Builds the main window and routes its commands. The constructor's order matters: the panes exist
 * before the menus (the Setting menu takes the spectrum pane's averaging menu), and every action
 * exists before UpdateCommandUi first sets their state. Each menu item, button and toolbar command
 * goes through OnCommand to the model. The model calls back RunWindowCommand for the dialogs the
 * window opens itself. UpdateCommandUi asks the model about each action in actions_, so only
 * commands created through AddCommand get enabled or checked.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>

#include "app/about_dialog.h"
#include "app/command_icons.h"
#include "app/generator_window.h"
#include "app/parameter_toolbars_widget.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "document/document_template.h"
#include "panel/control_ids.h"
#include "spectrum/spectrum_commands.h"

namespace quillon::app {

using panel::ToolbarId;

CMainFrame::CMainFrame(instrument::Instrument& instrument, FrameServices services)
    : instrument_(instrument), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8(document::kProgramTitle));
  setObjectName(QStringLiteral("mainFrame"));
  CreateSplitter();
  CreateCommandBar();
  CreateParameterToolbars();
  model_.Files().LoadFilesAtCreation();
  CreateSoundEngines();
  model_.AwaitAutoRun();
  // Fits a 1366 × 768 screen with every toolbar control showing.
  resize(kDefaultWidth, kDefaultHeight);
  // Runs last so that every action made above receives its initial enabling and check marks.
  UpdateCommandUi();
}

CMainFrame::~CMainFrame() {
  // Both engines stop a run before the frame they report to goes; the
  // generator's window uses the playback engine.
  generatorWindow_.reset();
  playback_.reset();
  capture_.reset();
  // toolbars_ is declared before model_ and so is destroyed after it; clearing the handler leaves
  // the toolbars holding no pointer to the destroyed model.
  toolbars_.SetHandler(nullptr);
}

// The app's destructor passes null here, which detaches both views before the document goes.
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
  // Lets the user drag a pane down to zero height.
  splitter_->setChildrenCollapsible(true);
  // What a pane posts (its commands among them) reaches the frame through
  // the event loop.
  const auto post = [this](platform::Scheduler::Task task) {
    services_.scheduler.Post(std::move(task));
  };
  // Unlike post, run calls OnCommand at once, inside the pane's own call.
  const auto run = [this](int commandId) { OnCommand(commandId); };
  scopeView_ = new ScopePane(
      instrument_, toolbars_, services_.ui, post, run, [this] { model_.ShowFirstScopeToolbar(); },
      splitter_);
  scopeView_->setObjectName(QStringLiteral("scopePane"));
  spectrumView_ = new SpectrumPane(
      instrument_, toolbars_, services_.ui, post, run,
      [this] { model_.ShowFirstSpectrumToolbar(); }, [this] { return model_.SpectrumShown(); },
      splitter_);
  spectrumView_->setObjectName(QStringLiteral("spectrumPane"));
  splitter_->addWidget(scopeView_);
  splitter_->addWidget(spectrumView_);
  // QSplitter shares the height in proportion to these sizes, so the two panes start equal.
  splitter_->setSizes({1, 1});
  setCentralWidget(splitter_);
}

QAction* CMainFrame::AddCommand(QWidget* menuOrBar, int commandId, const QString& text) {
  // The map slot starts out null on the first use of an id. A later call with the same id adds the
  // existing action, so every place that shows a command shares one enabled and checked state.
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
  // Added as a submenu rather than through AddCommand, so UpdateCommandUi never touches it.
  setting->addMenu(spectrumView_->AveragingMenu());
  setting->addSeparator();
  // Checkable so that the check state the model reports for each pair can show.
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
  // With moving and floating also off, this keeps the user from hiding the command bar through the
  // toolbar context menu.
  commandBar_->toggleViewAction()->setEnabled(false);
  // The button pictures are drawn in the palette's text colour so they match the desktop theme.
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
  // Makes the parameter toolbars start on a row below the command bar.
  addToolBarBreak(Qt::TopToolBarArea);
}

void CMainFrame::CreateParameterToolbars() {
  toolbars_.Create(instrument_.panel, instrument_.display, instrument_.trigger,
                   instrument_.sampling);
  toolbarWidgets_ = std::make_unique<ParameterToolbarsWidget>(
      toolbars_, this, [this](int commandId) { OnCommand(commandId); });
  // Toolbars are added in the order of their ids, so that order is the order they appear on
  // screen.
  for (int i = 0; i < panel::kToolbarCount; ++i) {
    // The spectrum analyzer's pair gets a row of its own: beside the other
    // two it would need about 1200 pixels, and Qt folds what does not fit
    // into an overflow menu.
    if (static_cast<ToolbarId>(i) == ToolbarId::Spectrum1) addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolbarWidgets_->Bar(static_cast<ToolbarId>(i)));
  }
  // The toolbars report changes to the model only once their widgets exist.
  toolbars_.SetHandler(&model_);
}

// --- command routing -------------------------------------------------------

void CMainFrame::RunWindowCommand(int commandId) {
  // Only commands whose dialogs the window opens itself are handled here; any other id is ignored.
  switch (commandId) {
    case cmd::kNotes: OnNotes(); break;
    case cmd::kDisplay: OnDisplay(); break;
    case cmd::kCalibration: OnCalibration(); break;
    case cmd::kSpectrumXScale:
      spectrum::OnSpectrumXScale(spectrumView_->Context(), axisDialogs_);
      break;
    case cmd::kSpectrumYScale:
      spectrum::OnSpectrumYScale(spectrumView_->Context(), axisDialogs_);
      break;
    case cmd::kHelpTopic: OnHelp(); break;
    case cmd::kAbout: OnAbout(); break;
    default: break;
  }
}

void CMainFrame::UpdateCommandUi() {
  UpdateTitle();
  // The frame state is read once and then passed to every command's query.
  const frame::FrameState state = model_.State();
  for (const auto& [id, action] : actions_) {
    const frame::CommandStatus status = model_.CommandUi(id, state);
    action->setEnabled(status.enabled);
    // A command with no check state leaves its action's check mark as it is.
    if (status.checked) action->setChecked(*status.checked);
  }
}

QAction* CMainFrame::CommandAction(int commandId) const {
  const auto it = actions_.find(commandId);
  // Null for an id that AddCommand never created.
  return it == actions_.end() ? nullptr : it->second;
}

// --- document and views ------------------------------------------------------

void CMainFrame::UpdateAllViews() {
  scopeView_->update();
  spectrumView_->update();
  UpdateTitle();
}

void CMainFrame::UpdateTitle() {
  const std::optional<frame::FrameTitle> title = model_.Title();
  // With no title from the model, the current one stays; before a document exists, that is the
  // program title set in the constructor.
  if (!title) return;
  // "[*]" is where Qt shows the mark of unsaved changes.
  setWindowTitle(QString::fromStdString(title->documentName) + QStringLiteral("[*] - ") +
                 QString::fromUtf8(document::kProgramTitle));
  // For example, documentName "rec.wav" with modified true shows "rec.wav* - " and the program
  // title; when modified is false, Qt drops the mark.
  setWindowModified(title->modified);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // When the model refuses, the event is ignored and the window stays open.
  if (!model_.MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // Ends the event loop explicitly rather than relying on the window closing.
  QCoreApplication::quit();
}

// --- settings, help, about -------------------------------------------------

void CMainFrame::OnHelp() {
  // The topic becomes the fragment of the help page's file URL.
  const std::string url = HelpUrl(services_.executableDirectory, "Main_Contents");
  // The callback captures a pointer to the ui service. The opener may call it at once or later,
  // once the desktop's opener gives up.
  const auto failed = [ui = &services_.ui] {
    ui->Message("Could not run peghelp.exe", platform::Buttons::Ok, platform::Icon::Error);
  };
  // An empty opener reports the failure at once, with the same message.
  if (services_.openUrl) {
    services_.openUrl(url, failed);
  } else {
    failed();
  }
}

void CMainFrame::OnAbout() {
  // The About dialog shows the name of the sound device and runs modally.
  CAboutDlg dialog(soundDeviceName_, this);
  dialog.exec();
}

}  // namespace quillon::app
