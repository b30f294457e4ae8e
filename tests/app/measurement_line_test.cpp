// The measurement line in the real frame offscreen: Setting > Measurement
// Line shows the live record's figures along the oscilloscope pane's
// bottom, moves to the spectrum pane while the oscilloscope is hidden, and
// goes when switched off.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>

#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "app_fixture.h"
#include "frame/command_ids.h"

namespace quillon::app {
namespace {

using testing::AppRig;

TEST(MeasurementLine, ShowsTheLiveRecordsFiguresUnderTheShownPane) {
  AppRig rig{/*autoRun=*/true};  // the simulated input hears a half-scale 1 kHz sine
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  frame.resize(900, 700);
  QLabel* scopeLine = frame.ScopeView()->MeasurementLine();
  QLabel* spectrumLine = frame.SpectrumView()->MeasurementLine();
  const int clientHeight = frame.ScopeView()->ClientSize().height;

  QAction* action = frame.CommandAction(cmd::kMeasurementLine);
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  action->trigger();
  for (int i = 0; i < 3000 && !scopeLine->text().startsWith("A: 1000.00 Hz"); ++i) {
    rig.scheduler.RunFor(10);
    QApplication::processEvents();
  }
  EXPECT_TRUE(action->isChecked());
  EXPECT_TRUE(scopeLine->isVisible());
  EXPECT_TRUE(scopeLine->text().startsWith("A: 1000.00 Hz  -6.0"))
      << scopeLine->text().toStdString();
  // The view gives the line its room rather than drawing under it.
  EXPECT_EQ(frame.ScopeView()->ClientSize().height, clientHeight - scopeLine->height());
  EXPECT_FALSE(spectrumLine->isVisible());

  frame.OnCommand(cmd::kScopePane);  // hides the oscilloscope
  EXPECT_FALSE(scopeLine->isVisible());
  EXPECT_TRUE(spectrumLine->isVisible());
  EXPECT_TRUE(spectrumLine->text().startsWith("A: 1000.00 Hz"));

  action->trigger();
  EXPECT_FALSE(action->isChecked());
  EXPECT_FALSE(spectrumLine->isVisible());
  EXPECT_TRUE(rig.ui.messages.empty());
}

}  // namespace
}  // namespace quillon::app
