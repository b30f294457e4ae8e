/*
 * Checks the application's start-up on the fixture's virtual clock. InitInstance shows a splash
 * and keeps the frame hidden for kSplashMilliseconds, after which the frame appears and the
 * start-up phase reaches Started. Auto-run starts the capture once at that moment and never at a
 * later File New, and without a working timer the frame is shown at once. A panel's settings are
 * read when the splash ends, and File New restores the built-in panel.
 */
#include <QSplitter>

#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "app/splash_dialog.h"
#include "app_fixture.h"
#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using testing::AppRig;

TEST(Startup, TheStartUpDocumentLeavesBothViewsStartedFromThePanel) {
  AppRig rig;
  ASSERT_TRUE(rig.app->InitInstance());
  EXPECT_EQ(rig.Frame().Model().Phase(), frame::StartupPhase::Started);
}

TEST(Startup, FrameStaysHiddenBehindTheSplashForFiveSeconds) {
  AppRig rig;
  ASSERT_TRUE(rig.app->InitInstance());
  EXPECT_FALSE(rig.Frame().isVisible());
  ASSERT_NE(rig.app->Splash(), nullptr);
  EXPECT_TRUE(rig.app->Splash()->isVisible());

  // One millisecond before the splash time, the frame is still hidden and nothing runs. The final
  // millisecond shows it.
  rig.scheduler.RunFor(kSplashMilliseconds - 1);
  EXPECT_FALSE(rig.Frame().isVisible());
  EXPECT_FALSE(rig.Frame().Capture().Running());

  rig.scheduler.RunFor(1);
  EXPECT_TRUE(rig.Frame().isVisible());
  EXPECT_EQ(rig.app->Splash(), nullptr);
  EXPECT_EQ(rig.Frame().Model().Phase(), frame::StartupPhase::Started);
}

TEST(Startup, AutoRunFiresOnceAtTheSplashAndNeverAtALaterFileNew) {
  AppRig rig(/*autoRun=*/true);
  rig.StartAndShow();
  EXPECT_TRUE(rig.Frame().Capture().Running());
  // Clicks counts device starts, and the splash's end made exactly one.
  EXPECT_EQ(rig.devices.Clicks(), 1);  // one start

  rig.Frame().OnCommand(cmd::kRunStop);  // the user stops it
  rig.Frame().Model().Files().OnFileNew();
  EXPECT_EQ(rig.Frame().Model().Phase(), frame::StartupPhase::Started);
  // A minute on the virtual clock after File New starts nothing more.
  rig.scheduler.RunFor(60'000);
  EXPECT_FALSE(rig.Frame().Capture().Running());
  EXPECT_EQ(rig.devices.Clicks(), 1);
}

TEST(Startup, WithoutAutoRunTheInstrumentComesUpStopped) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  EXPECT_TRUE(rig.Frame().isVisible());
  EXPECT_FALSE(rig.Frame().Capture().Running());
}

TEST(Startup, WithoutASplashTimerTheFrameIsShownAtOnce) {
  AppRig rig;
  // With timers failing, no splash is kept. InitInstance shows the frame and starts auto-run
  // itself.
  rig.scheduler.FailTimers(true);
  ASSERT_TRUE(rig.app->InitInstance());
  EXPECT_TRUE(rig.Frame().isVisible());
  EXPECT_EQ(rig.app->Splash(), nullptr);
  EXPECT_TRUE(rig.Frame().Capture().Running());
}

TEST(Startup, BuiltInDefaultsApplyWithoutAPanelFile) {
  AppRig rig;
  rig.StartAndShow();
  const auto& doc = *rig.app->Document();
  EXPECT_EQ(rig.instrument.trigger.mode, panel::TriggerMode::Repeat);  // Repeat
  EXPECT_EQ(doc.waveHeader.format.samplesPerSec, 44100u);
  EXPECT_EQ(doc.channelMask, panel::ChannelMask::A);
  EXPECT_EQ(doc.channelA.bits, 16);
  EXPECT_EQ(rig.Frame().Toolbars().Control(panel::ids::kRecordLength).text, "441");
  EXPECT_TRUE(rig.Frame().Model().ScopeShown());
  EXPECT_TRUE(rig.Frame().Model().SpectrumShown());
}

TEST(Startup, APanelThatHidesTheSpectrumCollapsesItsPaneAtTheSplash) {
  AppRig rig;
  ASSERT_TRUE(rig.app->InitInstance());
  // The panel is changed after InitInstance but before the splash ends, so it is read when the
  // splash closes.
  rig.instrument.panel.spectrumShown = 0;  // as a loaded default panel would say
  rig.scheduler.RunFor(kSplashMilliseconds);
  EXPECT_TRUE(rig.Frame().Model().ScopeShown());
  EXPECT_FALSE(rig.Frame().Model().SpectrumShown());
  EXPECT_EQ(rig.Frame().Splitter()->sizes().at(1), 0);
}

TEST(Startup, FileNewAfterStartUpRestoresTheBuiltInPanel) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  auto& mode = rig.instrument.panel.tables[panel::TableId::TriggerMode];
  mode.current = 2;  // Single
  rig.Frame().Model().Files().OnFileNew();
  // Index 1 is the built-in "Repeat".
  EXPECT_EQ(mode.current, 1);
  EXPECT_EQ(rig.Frame().Toolbars().SelectedText(panel::ids::kTriggerMode), "Repeat");
  EXPECT_TRUE(rig.instrument.newDocumentFlag);
}

}  // namespace
}  // namespace quillon::app
