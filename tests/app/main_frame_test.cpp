/*
 * Checks the main window in the real frame offscreen, through the shared application rig. Each
 * fixture test starts a fresh rig with autoRun off, shows it at 800×600, and then issues commands
 * through OnCommand or through the toolbar widgets. It then checks three things: the model's
 * flags, the enabled and checked marks of the command actions, and the Qt widgets themselves. Pane
 * visibility is read from the splitter's row sizes, and toolbar visibility from both the model and
 * the QToolBar. The layout test builds its own rig at the default size and tries every combination
 * of shown toolbar in each pair.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSplitter>
#include <QToolBar>

#include "app/parameter_toolbars_widget.h"
#include "app_fixture.h"
#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using panel::ToolbarId;
using testing::AppRig;

class MainFrameTest : public ::testing::Test {
 protected:
  // The resize runs after StartAndShow, so every fixture test measures splitter rows and toolbars
  // at the same 800×600 size.
  void SetUp() override {
    rig.StartAndShow();
    rig.Frame().resize(800, 600);
  }
  CMainFrame& frame() { return rig.Frame(); }
  // Row 0 is the oscilloscope pane and row 1 the spectrum pane; a closed pane shows as a row of
  // height 0.
  QList<int> Rows() { return frame().Splitter()->sizes(); }
  bool Enabled(int id) { return frame().CommandAction(id)->isEnabled(); }
  bool Checked(int id) { return frame().CommandAction(id)->isChecked(); }
  // A bar counts as shown only when the model's flag and the widget agree, so a model change that
  // never reaches the widget fails the check.
  bool BarShown(ToolbarId id) {
    return frame().Toolbars().Toolbar(id).visible && frame().ToolbarWidgets().Bar(id)->isVisible();
  }

  // Acquisition does not start by itself here; tests that need it start capture with kRunStop.
  AppRig rig{/*autoRun=*/false};
};

TEST_F(MainFrameTest, BothPanesShareTheHeightAtStart) {
  const QList<int> rows = Rows();
  EXPECT_GT(rows[0], 0);
  // A two-pixel tolerance lets the two rows differ slightly instead of requiring an exact even
  // split.
  EXPECT_NEAR(rows[0], rows[1], 2);
}

TEST_F(MainFrameTest, TheLastOpenInstrumentCannotBeClosed) {
  frame().OnCommand(cmd::kScopePane);  // close the oscilloscope
  EXPECT_FALSE(frame().Model().ScopeShown());
  EXPECT_EQ(Rows()[0], 0);
  EXPECT_FALSE(Checked(cmd::kScopePane));

  // The spectrum pane is the last one open, so the command is ignored and its row keeps its
  // height.
  frame().OnCommand(cmd::kSpectrumPane);  // the only one left: nothing changes
  EXPECT_TRUE(frame().Model().SpectrumShown());
  EXPECT_GT(Rows()[1], 0);

  // Reopening the oscilloscope splits the height evenly again rather than restoring the earlier
  // sizes.
  frame().OnCommand(cmd::kScopePane);  // opens above at half height
  EXPECT_TRUE(frame().Model().ScopeShown());
  EXPECT_NEAR(Rows()[0], Rows()[1], 2);
  EXPECT_TRUE(Checked(cmd::kScopePane));
  EXPECT_TRUE(Checked(cmd::kSpectrumPane));
}

TEST_F(MainFrameTest, PairTogglesFollowTheirFlagsAndMenuMarks) {
  // Start: trigger shown, oscilloscope 1 shown, spectrum pair hidden.
  EXPECT_TRUE(BarShown(ToolbarId::Trigger));
  EXPECT_TRUE(BarShown(ToolbarId::Scope1));
  EXPECT_FALSE(BarShown(ToolbarId::Spectrum1));
  EXPECT_TRUE(Checked(cmd::kTriggerPair));
  EXPECT_FALSE(Checked(cmd::kSpectrumPair));

  // The pair moves from First to Second, and the menu mark stays checked because one toolbar of
  // the pair is still shown.
  frame().OnCommand(panel::ids::kShowSampling);  // the trigger toolbar's own button
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::TriggerSampling),
            frame::PairShown::Second);
  EXPECT_FALSE(BarShown(ToolbarId::Trigger));
  EXPECT_TRUE(BarShown(ToolbarId::Sampling));
  EXPECT_TRUE(Checked(cmd::kTriggerPair));

  // Invoked while the second toolbar shows, the pair command hides both; the next call below
  // brings back the first. The cycle is Second, then None, then First.
  frame().OnCommand(cmd::kTriggerPair);  // from the second toolbar: both hidden
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::TriggerSampling),
            frame::PairShown::None);
  EXPECT_FALSE(BarShown(ToolbarId::Sampling));
  EXPECT_FALSE(Checked(cmd::kTriggerPair));

  frame().OnCommand(cmd::kTriggerPair);  // back to the first
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::TriggerSampling),
            frame::PairShown::First);
  EXPECT_TRUE(BarShown(ToolbarId::Trigger));
  EXPECT_TRUE(Checked(cmd::kTriggerPair));

  // The spectrum pair starts hidden, so the pair command shows its first toolbar; each toolbar's
  // own button then switches to the other.
  frame().OnCommand(cmd::kSpectrumPair);
  EXPECT_TRUE(BarShown(ToolbarId::Spectrum1));
  frame().OnCommand(panel::ids::kShowSpectrum2);
  EXPECT_TRUE(BarShown(ToolbarId::Spectrum2));
  frame().OnCommand(panel::ids::kShowSpectrum1);
  EXPECT_TRUE(BarShown(ToolbarId::Spectrum1));
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::Spectrum), frame::PairShown::First);
}

TEST_F(MainFrameTest, WhileAcquisitionRunsOnlyPanesPairsAndControlsStayUsable) {
  for (int id : {cmd::kFileNew, cmd::kNotes, cmd::kCalibration, cmd::kDisplay, cmd::kHelpTopic,
                 cmd::kAbout, cmd::kExit}) {
    EXPECT_TRUE(Enabled(id)) << id;
  }
  ASSERT_FALSE(frame().Capture().Running());
  // Once capture runs, document, dialog and help commands are disabled, while Exit, the pane
  // commands and the pair toggles stay enabled.
  frame().OnCommand(cmd::kRunStop);
  ASSERT_TRUE(frame().Capture().Running());
  for (int id : {cmd::kFileNew, cmd::kNotes, cmd::kCalibration, cmd::kDisplay, cmd::kHelpTopic,
                 cmd::kAbout}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  for (int id : {cmd::kExit, cmd::kScopePane, cmd::kSpectrumPane, cmd::kTriggerPair,
                 cmd::kScopePair, cmd::kSpectrumPair}) {
    EXPECT_TRUE(Enabled(id)) << id;
  }
  EXPECT_TRUE(Checked(cmd::kRunStop));
  EXPECT_TRUE(frame().ToolbarWidgets().ControlWidget(panel::ids::kScopeXRange)->isEnabled());
  frame().OnCommand(panel::ids::kShowScope2);  // a toolbar's own switch button
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::Scope), frame::PairShown::Second);

  // A disabled command does nothing even when invoked directly.
  const frame::StartupPhase phase = frame().Model().Phase();
  frame().OnCommand(cmd::kFileNew);
  EXPECT_EQ(frame().Model().Phase(), phase);
}

TEST_F(MainFrameTest, TriggerControlsFollowTheModeAndChannels) {
  auto& toolbars = frame().Toolbars();
  using namespace panel::ids;
  EXPECT_TRUE(toolbars.Control(kTriggerEdge).enabled);
  EXPECT_FALSE(toolbars.Control(kTriggerSource).enabled);  // channels "A"

  // Selecting in the model does not recompute enabling here; the test calls UpdateControlEnabling
  // after each change before reading the flags.
  toolbars.Select(kSamplingChannels, 1);  // "A&B"
  frame().Model().UpdateControlEnabling();
  EXPECT_TRUE(toolbars.Control(kTriggerSource).enabled);

  toolbars.Select(kTriggerMode, 0);  // None
  frame().Model().UpdateControlEnabling();
  for (int id : {kTriggerSource, kTriggerEdge, kTriggerLevel, kTriggerLevelSpin, kTriggerDelay,
                 kTriggerDelaySpin}) {
    EXPECT_FALSE(toolbars.Control(id).enabled) << id;
    EXPECT_FALSE(frame().ToolbarWidgets().ControlWidget(id)->isEnabled()) << id;
  }
  // The record length control follows display.recordLengthViaPoint, not the trigger mode.
  EXPECT_FALSE(toolbars.Control(kRecordLength).enabled);  // option off by default
  rig.instrument.display.recordLengthViaPoint = true;
  frame().Model().UpdateControlEnabling();
  EXPECT_TRUE(toolbars.Control(kRecordLength).enabled);
}

TEST_F(MainFrameTest, SelectingInAToolbarChangesTheModel) {
  auto* widget = frame().ToolbarWidgets().ControlWidget(panel::ids::kScopeXRange);
  auto* combo = qobject_cast<QComboBox*>(widget);
  ASSERT_NE(combo, nullptr);
  // Changing the combo box updates the model's selection; in the default list, index 9 is "100ms".
  combo->setCurrentIndex(9);
  EXPECT_EQ(frame().Toolbars().Control(panel::ids::kScopeXRange).selection, 9);
  EXPECT_EQ(frame().Toolbars().SelectedText(panel::ids::kScopeXRange), "100ms");
}

TEST_F(MainFrameTest, HelpOpensTheProgramsPageOrSaysItCannot) {
  frame().OnCommand(cmd::kHelpTopic);
  ASSERT_EQ(rig.openedUrls.size(), 1u);
  EXPECT_EQ(rig.openedUrls[0], "file:///opt/quillon/Mirabel.htm#Main_Contents");
  EXPECT_TRUE(rig.ui.messages.empty());

  // With helpStarts off, the rig's opener reports a failure, and the frame shows one message
  // instead of opening a URL.
  rig.helpStarts = false;
  frame().OnCommand(cmd::kHelpTopic);
  ASSERT_EQ(rig.ui.messages.size(), 1u);
  EXPECT_EQ(rig.ui.messages[0], "Could not run peghelp.exe");
}

TEST_F(MainFrameTest, CloseDocumentEndsTheWindowWithoutAsking) {
  rig.app->Document()->SetModifiedFlag(true);
  rig.instrument.newDocumentFlag = false;
  // The close is queued on the rig's scheduler, so the window stays up until RunPending runs it;
  // it asks nothing even though the document is modified.
  frame().PostCloseDocument();
  EXPECT_TRUE(frame().isVisible());  // posted, not immediate
  rig.scheduler.RunPending();
  EXPECT_FALSE(frame().isVisible());
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST_F(MainFrameTest, ExitAsksToSaveAModifiedDocumentAndCancelKeepsTheWindow) {
  rig.app->Document()->SetModifiedFlag(true);
  rig.instrument.newDocumentFlag = false;
  // The queued Cancel answers the save prompt, so the exit is abandoned and the window stays
  // visible.
  rig.ui.answers.push_back(platform::Answer::Cancel);
  frame().OnCommand(cmd::kExit);
  EXPECT_TRUE(frame().isVisible());
  ASSERT_EQ(rig.ui.messages.size(), 1u);
  EXPECT_EQ(rig.ui.messages[0], "Save changes to Untitled?");
}

// At the size the window opens with, whichever toolbar of each pair shows,
// every control of every toolbar is on screen: none is folded away into a
// toolbar's overflow menu.
TEST(MainFrameLayout, AtTheDefaultSizeNoToolbarFoldsItsControlsAway) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  EXPECT_EQ(frame.size(), QSize(kDefaultWidth, kDefaultHeight));
  // The spectrum pair starts hidden, so it is shown first so that its toolbars are measured too.
  frame.OnCommand(cmd::kSpectrumPair);
  // Each bit of second picks the second toolbar of one pair. Bit 0 is trigger/sampling, bit 1
  // oscilloscope and bit 2 spectrum; for example, 5 shows Sampling, Scope1 and Spectrum2.
  for (int second = 0; second < 8; ++second) {
    if (second & 1) frame.OnCommand(panel::ids::kShowSampling);
    if (second & 2) frame.OnCommand(panel::ids::kShowScope2);
    if (second & 4) frame.OnCommand(panel::ids::kShowSpectrum2);
    QApplication::processEvents();
    for (int i = 0; i < panel::kToolbarCount; ++i) {
      QToolBar* bar = frame.ToolbarWidgets().Bar(static_cast<ToolbarId>(i));
      if (!bar->isVisible()) continue;
      // Qt shows this extension button when a toolbar's actions do not fit its width.
      const auto* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
      EXPECT_FALSE(overflow != nullptr && overflow->isVisible())
          << bar->windowTitle().toStdString();
      for (QAction* action : bar->actions()) {
        QWidget* control = bar->widgetForAction(action);
        // Hidden actions are skipped, so only controls meant to appear must be visible.
        if (control != nullptr && action->isVisible()) {
          EXPECT_TRUE(control->isVisible()) << bar->windowTitle().toStdString();
        }
      }
    }
    // Each pair is switched back to its first toolbar, so the next combination starts from the
    // same state.
    if (second & 1) frame.OnCommand(panel::ids::kShowTrigger);
    if (second & 2) frame.OnCommand(panel::ids::kShowScope1);
    if (second & 4) frame.OnCommand(panel::ids::kShowSpectrum1);
  }
}

}  // namespace
}  // namespace quillon::app
