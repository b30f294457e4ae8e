// The frame's Run/Stop buttons on simulated devices: the input's records
// reach the document and the panes, and the generator's output takes over
// the oscilloscope while it plays.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStatusBar>

#include <algorithm>

#include "app_fixture.h"
#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using testing::AppRig;

class SoundCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.StartAndShow(); }
  CMainFrame& frame() { return rig.Frame(); }
  bool Enabled(int id) { return frame().CommandAction(id)->isEnabled(); }
  bool Checked(int id) { return frame().CommandAction(id)->isChecked(); }
  // The panes paint on Qt's event loop, which the virtual clock does not run.
  void Paint() { QApplication::processEvents(); }
  document::CLumetraDoc& doc() { return *rig.app->Document(); }

  AppRig rig{/*autoRun=*/false};
};

TEST_F(SoundCommandsTest, RunStopRecordsIntoTheDocumentAsThePanesDraw) {
  frame().OnCommand(cmd::kRunStop);
  ASSERT_TRUE(frame().Capture().Running());
  EXPECT_TRUE(Checked(cmd::kRunStop));
  for (int i = 0; i < 10; ++i) {
    rig.scheduler.RunFor(100);
    Paint();
  }
  ASSERT_EQ(doc().sampleCount, 441u);
  const auto [lo, hi] =
      std::minmax_element(doc().channelA.samples.begin(), doc().channelA.samples.end());
  EXPECT_GT(*hi - *lo, 30000);  // the half-scale 1 kHz sine, peak to peak
  EXPECT_EQ(frame().Capture().PendingDraws(acquisition::View::Scope), 0);

  frame().OnCommand(cmd::kRunStop);
  EXPECT_FALSE(frame().Capture().Running());
  EXPECT_FALSE(Checked(cmd::kRunStop));
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST_F(SoundCommandsTest, RecordsDroppedForLostInputSamplesShowInTheStatusBarUntilTheNextRun) {
  const auto bar = [this] {
    return frame().findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  };
  frame().OnCommand(cmd::kRunStop);
  // The capture thread is a real one: on a loaded machine it may see its
  // first buffers late, so the run goes on until a record was dropped.
  for (int i = 0; i < 60 || (bar() == nullptr && i < 3000); ++i) {
    rig.scheduler.RunFor(7);
    rig.devices.Input().LoseFrames(5);
    Paint();
  }
  ASSERT_NE(bar(), nullptr);
  EXPECT_TRUE(bar()->isVisible());
  EXPECT_TRUE(
      bar()->currentMessage().endsWith("dropped: the input lost samples while recording them."))
      << bar()->currentMessage().toStdString();

  frame().OnCommand(cmd::kRunStop);
  EXPECT_TRUE(bar()->isVisible());  // the stopped run's count stays to be read
  frame().OnCommand(cmd::kRunStop);
  EXPECT_FALSE(bar()->isVisible());
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST_F(SoundCommandsTest, AnOutputThatRanDryIsSaidWhenItStopsAndForgottenAtTheNextRun) {
  const auto bar = [this] {
    return frame().findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  };
  frame().OnCommand(cmd::kRunStopOutput);
  rig.scheduler.RunFor(100);
  rig.devices.Output().ReportUnderflow();
  rig.devices.Output().ReportUnderflow();
  frame().OnCommand(cmd::kRunStopOutput);
  ASSERT_NE(bar(), nullptr);
  EXPECT_TRUE(bar()->isVisible());
  EXPECT_EQ(bar()->currentMessage(),
            "The sound output ran dry 2 times while playing: the signal has gaps of silence.");
  frame().OnCommand(cmd::kRunStopOutput);
  EXPECT_FALSE(bar()->isVisible());
  frame().OnCommand(cmd::kRunStopOutput);
  EXPECT_FALSE(bar()->isVisible());  // the new run's device had nothing to report
}

TEST_F(SoundCommandsTest, ATriggerChangeWhileRunningRestartsTheCapture) {
  frame().OnCommand(cmd::kRunStop);
  rig.scheduler.RunFor(100);
  frame().Toolbars().UserSelect(panel::ids::kTriggerEdge, 1);
  EXPECT_TRUE(frame().Capture().RestartPending());
  rig.scheduler.RunFor(20);
  EXPECT_TRUE(frame().Capture().Running());
  EXPECT_FALSE(frame().Capture().RestartPending());
  EXPECT_EQ(rig.instrument.trigger.edge, panel::TriggerEdge::Down);
  EXPECT_EQ(rig.devices.Clicks(), 1);
}

TEST_F(SoundCommandsTest, TheGeneratorShownInTheOscilloscopeTakesOverTheSamplingControls) {
  rig.instrument.generator.displayInOscilloscope = true;
  frame().OnCommand(cmd::kRunStop);
  ASSERT_TRUE(frame().Capture().Running());

  frame().OnCommand(cmd::kRunStopOutput);
  ASSERT_TRUE(frame().Playback().Running());
  EXPECT_TRUE(Checked(cmd::kRunStopOutput));
  EXPECT_FALSE(frame().Capture().Running());  // the capture stopped first
  EXPECT_FALSE(Enabled(cmd::kRunStop));
  EXPECT_FALSE(frame().Toolbars().Control(panel::ids::kSamplingFrequency).enabled);
  rig.scheduler.RunPending();
  // One second of the generated signal fills the record.
  EXPECT_EQ(doc().sampleCount, 44100u);
  EXPECT_EQ(frame().Toolbars().Control(panel::ids::kRecordLength).text, "44100");

  frame().OnCommand(cmd::kRunStopOutput);
  EXPECT_FALSE(frame().Playback().Running());
  EXPECT_FALSE(Checked(cmd::kRunStopOutput));
  EXPECT_TRUE(Enabled(cmd::kRunStop));
  EXPECT_TRUE(frame().Toolbars().Control(panel::ids::kSamplingFrequency).enabled);
  EXPECT_TRUE(rig.ui.messages.empty());
}

// Without sound hardware the program runs on the loopback pair: with the
// generator playing, Run/Stop monitoring records its tone.
TEST(SoundCommandsOnLoopback, TheOscilloscopeRecordsTheGeneratorsTone) {
  AppRig rig(/*autoRun=*/false, /*onLoopback=*/true);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  rig.loopback.Input().SetAfterEvent([&] { frame.Capture().WaitIdle(); });
  frame.OnCommand(cmd::kRunStopOutput);  // the default 1 kHz sine at full scale
  frame.OnCommand(cmd::kRunStop);
  ASSERT_TRUE(frame.Playback().Running());
  ASSERT_TRUE(frame.Capture().Running());
  for (int i = 0; i < 10; ++i) {
    rig.scheduler.RunFor(100);
    QApplication::processEvents();
  }
  const document::CLumetraDoc& doc = *rig.app->Document();
  ASSERT_EQ(doc.sampleCount, 441u);
  // 441 points at 44100 Hz hold ten periods: ten rising crossings of the
  // middle, counting the trigger at the first sample.
  int rises = 0;
  for (std::size_t i = 1; i < doc.sampleCount; ++i) {
    rises += doc.channelA.samples[i - 1] < 32768 && doc.channelA.samples[i] >= 32768;
  }
  EXPECT_NEAR(rises, 10, 1);
  EXPECT_NEAR(doc.statistics.maxA, 1.0, 0.01);
  frame.OnCommand(cmd::kRunStop);
  frame.OnCommand(cmd::kRunStopOutput);
  rig.loopback.Input().SetAfterEvent({});
  EXPECT_TRUE(rig.ui.messages.empty());
}

}  // namespace
}  // namespace quillon::app
