/*
 * Drives FrameModel through its public calls with a fake window, a scripted Ui and a virtual-time
 * scheduler. It then asserts on the fake's logs, the toolbars and the instrument records. The
 * tests cover start-up phases and view starts, a loaded panel reaching the next File New,
 * auto-run, panes and toolbar pairs, and command routing and enabling. The title's modified mark
 * and closing are covered too. Posted work, such as the File New after loading a panel or a close,
 * runs only when a test calls scheduler.RunPending, so state can be checked before and after.
 */
#include "frame/frame_model.h"

#include <gtest/gtest.h>

#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "frame/frame_model_fixture.h"
#include "panel/control_ids.h"

namespace quillon::frame {
namespace {

using plot::ViewStart;
using Panes = FakeFrameWindow::Panes;

// The first InitialUpdateViews starts both views from the panel and ends start-up. Any later one,
// such as File Open's, fits both views to the record.
TEST_F(FrameModelTest, StartUpShowsThePanelInBothViewsThenFitsLaterOnes) {
  model.InitialUpdateViews();  // the start-up document
  EXPECT_EQ(model.Phase(), StartupPhase::Started);
  model.InitialUpdateViews();  // File Open
  const std::vector<ViewStart> expected = {ViewStart::FromPanel, ViewStart::FromPanel,
                                           ViewStart::FitToRecord, ViewStart::FitToRecord};
  EXPECT_EQ(window.viewStarts, expected);
}

TEST_F(FrameModelTest, ALoadedPanelIsAppliedByTheNextNewDocument) {
  model.InitialUpdateViews();
  // Until a panel is loaded, new documents come from the defaults.
  EXPECT_EQ(model.NextNewDocument(), document::NewDocumentKind::FromDefaults);
  model.PanelLoaded();
  EXPECT_EQ(model.NextNewDocument(), document::NewDocumentKind::FromLoadedPanel);
  // The document applies the panel; the views then start from it.
  model.ApplyPanelToFrame();
  // Applying the loaded panel marks the document new and pushes ranges and spectrum settings to
  // the window once each. The next view start then comes from the panel rather than the record.
  EXPECT_EQ(model.Phase(), StartupPhase::ViewsFromPanel);
  EXPECT_TRUE(instrument.newDocumentFlag);
  EXPECT_EQ(window.scopeRanges, 1);
  EXPECT_EQ(window.spectrumSettings, 1);
  window.viewStarts.clear();
  model.InitialUpdateViews();
  EXPECT_EQ(window.viewStarts, (std::vector{ViewStart::FromPanel, ViewStart::FromPanel}));
}

TEST_F(FrameModelTest, AutoRunStartsOnlyOnceBothViewsHaveStarted) {
  // Auto-run needs both the setting and started views. Before InitialUpdateViews it waits, and
  // after it, it starts once. It is not restarted while running, nor by a later panel even once
  // stopped.
  instrument.display.autoRunAtStartup = true;
  model.ApplyInstrumentVisibility();
  EXPECT_EQ(window.autoRuns, 0);
  model.InitialUpdateViews();
  model.ApplyInstrumentVisibility();
  EXPECT_EQ(window.autoRuns, 1);
  model.ApplyInstrumentVisibility();  // already running
  EXPECT_EQ(window.autoRuns, 1);
  window.running = false;
  model.ApplyPanelToFrame();  // a later File New's panel
  EXPECT_EQ(window.autoRuns, 1);
}

TEST_F(FrameModelTest, PanesFollowThePanelAndTheLastOneCannotClose) {
  // A zero spectrumShown hides the spectrum pane.
  instrument.panel.spectrumShown = 0;
  model.ApplyInstrumentVisibility();
  EXPECT_EQ(window.panes, (std::vector<Panes>{{true, false}}));
  model.OnCommand(cmd::kScopePane);  // the last instrument shown
  // Hiding the only shown pane is refused: no ShowPanes call is made and the scope stays.
  EXPECT_TRUE(model.ScopeShown());
  model.OnCommand(cmd::kSpectrumPane);
  model.OnCommand(cmd::kScopePane);
  EXPECT_EQ(window.panes, (std::vector<Panes>{{true, false}, {true, true}, {false, true}}));
  EXPECT_FALSE(model.ScopeShown());
}

TEST_F(FrameModelTest, PairCommandsAndSwitchButtonsMoveBetweenToolbars) {
  using panel::ToolbarId;
  struct Step {
    int command;
    ToolbarPair pair;
    PairShown shown;
    ToolbarId visible, hidden;
  };
  // Switch buttons select a pair's other toolbar. Here a pair command hides the shown
  // Trigger/Sampling and Scope pairs and brings up Spectrum1. For None, only the hidden toolbar is
  // checked.
  const Step steps[] = {
      {panel::ids::kShowSampling, ToolbarPair::TriggerSampling, PairShown::Second,
       ToolbarId::Sampling, ToolbarId::Trigger},
      {cmd::kTriggerPair, ToolbarPair::TriggerSampling, PairShown::None, ToolbarId::Trigger,
       ToolbarId::Sampling},
      {cmd::kSpectrumPair, ToolbarPair::Spectrum, PairShown::First, ToolbarId::Spectrum1,
       ToolbarId::Spectrum2},
      {panel::ids::kShowSpectrum2, ToolbarPair::Spectrum, PairShown::Second, ToolbarId::Spectrum2,
       ToolbarId::Spectrum1},
      {panel::ids::kShowScope2, ToolbarPair::Scope, PairShown::Second, ToolbarId::Scope2,
       ToolbarId::Scope1},
      {cmd::kScopePair, ToolbarPair::Scope, PairShown::None, ToolbarId::Scope1, ToolbarId::Scope2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.command);
    model.OnCommand(s.command);
    EXPECT_EQ(model.Pairs().Shown(s.pair), s.shown);
    if (s.shown != PairShown::None) {
      EXPECT_TRUE(Visible(s.visible));
    }
    EXPECT_FALSE(Visible(s.hidden));
  }
  // Showing the first scope toolbar also hides the spectrum pair, and none of these commands
  // reaches the window.
  model.ShowFirstScopeToolbar();
  EXPECT_EQ(model.Pairs().Shown(ToolbarPair::Scope), PairShown::First);
  EXPECT_EQ(model.Pairs().Shown(ToolbarPair::Spectrum), PairShown::None);
  EXPECT_FALSE(Visible(ToolbarId::Spectrum2));
  EXPECT_TRUE(window.windowCommands.empty());
}

TEST_F(FrameModelTest, OtherCommandsGoToTheWindowOnlyWhenEnabled) {
  // Notes is passed on, while Display, disabled while running, is dropped. Run/Stop goes to
  // RunStopCapture instead of the window's command list. Each of the three refreshes the command
  // UI.
  model.OnCommand(cmd::kNotes);
  window.running = true;
  model.OnCommand(cmd::kDisplay);  // disabled while acquisition runs
  model.OnCommand(cmd::kRunStop);  // the capture engine's own button
  EXPECT_EQ(window.windowCommands, std::vector{cmd::kNotes});
  EXPECT_EQ(window.captureRunStops, 1);
  EXPECT_EQ(window.commandUiUpdates, 3);
}

TEST_F(FrameModelTest, RunStopMarkShowsOnceForAPendingAutoRun) {
  instrument.display.autoRunAtStartup = true;
  // With auto-run awaited, a stopped Run/Stop shows checked on the first query only. A pending
  // restart leaves the mark undetermined, and a running capture checks it.
  model.AwaitAutoRun();
  FrameState stopped;
  EXPECT_EQ(model.CommandUi(cmd::kRunStop, stopped).checked, true);
  EXPECT_EQ(model.CommandUi(cmd::kRunStop, stopped).checked, false);
  FrameState restarting;
  restarting.restartPending = true;
  EXPECT_EQ(model.CommandUi(cmd::kRunStop, restarting).checked, std::nullopt);
  FrameState running;
  running.running = true;
  EXPECT_EQ(model.CommandUi(cmd::kRunStop, running).checked, true);
}

TEST_F(FrameModelTest, SamplingControlsFollowTheGeneratorAndTheRecordLengthSetting) {
  namespace ids = panel::ids;
  struct Case {
    bool generatorShows, viaPoint;
    bool sampling, recordLength;
  };
  // A generator showing its signal disables every sampling control and record length. Otherwise
  // sampling is enabled and record length follows recordLengthViaPoint.
  const Case cases[] = {
      {false, true, true, true}, {false, false, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    window.generatorShows = c.generatorShows;
    instrument.display.recordLengthViaPoint = c.viaPoint;
    model.UpdateControlEnabling();
    for (int id : {ids::kTriggerMode, ids::kSamplingFrequency, ids::kSamplingChannels,
                   ids::kSamplingResolution}) {
      EXPECT_EQ(toolbars.Control(id).enabled, c.sampling) << id;
    }
    EXPECT_EQ(toolbars.Control(ids::kRecordLength).enabled, c.recordLength);
  }
}

TEST_F(FrameModelTest, ALoadedPanelFileReachesTheViewsThroughThePostedFileNew) {
  ModelDocumentHost host(model);
  document::CLumetraDoc doc(instrument, host);
  window.document = &doc;
  model.InitialUpdateViews();
  // A reference into the trigger-mode table, so later reads see what the load wrote.
  auto& mode = instrument.panel.tables[panel::TableId::TriggerMode];
  toolbars.Select(panel::ids::kTriggerMode, 2);  // Single
  ASSERT_TRUE(model.Files().SavePanel(PathOf("single.psf")));
  // Both the toolbar and the table go back to choice 1, so only the load can bring back 2.
  toolbars.Select(panel::ids::kTriggerMode, 1);
  mode.current = 1;

  // The scripted file dialog answers with the saved panel.
  ui.fileNames.push_back(PathOf("single.psf"));
  model.OnCommand(cmd::kLoadPanel);
  // Loading only sets the phase and posts File New; the panel reaches the table when that runs.
  EXPECT_EQ(model.Phase(), StartupPhase::PanelLoaded);
  window.viewStarts.clear();
  scheduler.RunPending();  // the File New it posted
  EXPECT_EQ(mode.current, 2);
  EXPECT_EQ(toolbars.SelectedText(panel::ids::kTriggerMode), "Single");
  EXPECT_EQ(window.viewStarts, (std::vector{ViewStart::FromPanel, ViewStart::FromPanel}));
  // After the File New, the views start from the panel, start-up is complete again and no message
  // was shown.
  EXPECT_EQ(model.Phase(), StartupPhase::Started);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrameModelTest, AParameterChangeRefreshesTheCommands) {
  // A user's change goes through the handler set in the fixture. Besides notifying the window, it
  // refreshes the command UI.
  toolbars.UserSelect(panel::ids::kScopeType, 1);
  EXPECT_EQ(window.scopeTypeChanges, 1);
  EXPECT_EQ(window.commandUiUpdates, 1);
}

TEST_F(FrameModelTest, TheTitleMarksOnlyChangesThatClosingWouldAskAbout) {
  // There is no title without an active document.
  EXPECT_FALSE(model.Title());
  ModelDocumentHost host(model);
  document::CLumetraDoc doc(instrument, host);
  window.document = &doc;
  doc.SetPathName(PathOf("take.wav"));
  struct Case {
    bool newDocument, modified, marked;
  };
  // A new document is not marked even when modified; an opened one is marked only while modified.
  // The name shown is the path's file name.
  for (const Case c :
       {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
    instrument.newDocumentFlag = c.newDocument;
    doc.SetModifiedFlag(c.modified);
    const std::optional<FrameTitle> title = model.Title();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->documentName, "take.wav");
    EXPECT_EQ(title->modified, c.marked) << c.newDocument << c.modified;
  }
}

TEST_F(FrameModelTest, ClosingAsksToSaveUnlessTheDocumentCouldNotGoOn) {
  ModelDocumentHost host(model);
  document::CLumetraDoc doc(instrument, host);
  window.document = &doc;
  instrument.newDocumentFlag = false;
  doc.SetModifiedFlag(true);
  // Exit asks the window to close. Whether it may close is asked separately through MayClose,
  // which here puts one question to the user.
  model.OnCommand(cmd::kExit);
  EXPECT_EQ(window.closes, 1);
  EXPECT_FALSE(model.MayClose());  // the user cancels the question
  EXPECT_EQ(ui.messages.size(), 1u);

  // A close requested by the document is posted, not carried out at once.
  host.PostCloseDocument();  // out of memory for the record
  EXPECT_EQ(window.closes, 1);
  scheduler.RunPending();
  EXPECT_EQ(window.closes, 2);
  // That close is allowed without asking again, so the message count stays at one.
  EXPECT_TRUE(model.MayClose());
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace quillon::frame
