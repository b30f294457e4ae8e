// The real frame offscreen opens a WAV file written by sox, and the
// oscilloscope pane shows its trace: channel A's colour where the sine runs,
// up to its peaks and through the middle, and nowhere beyond its peaks.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/parameter_toolbars_widget.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "app_fixture.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using testing::AppRig;

int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(ScopePane, AnOpenedWavShowsItsTraceInChannelAsColourWhereTheSignalIs) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  const std::string wav = rig.folder.path + "sine.wav";
  // 10 ms of a full-scale 1 kHz sine: ten periods across the default 10 ms screen.
  ASSERT_EQ(
      std::system(
          ("sox -n -r 44100 -c 1 -b 16 " + wav + " synth 0.01 sine 1000 2>/dev/null").c_str()),
      0);
  rig.Frame().resize(900, 700);
  ASSERT_TRUE(rig.Frame().Model().Files().OpenDocument(wav));
  QApplication::processEvents();

  ScopePane* pane = rig.Frame().ScopeView();
  const QImage image = pane->grab().toImage();
  const scope::ScopeViewState& state = pane->View().State();
  const platform::Rect plot = state.plotRect;
  ASSERT_GT(plot.bottom - plot.top, 100);
  const QColor blue(0, 0, 255);  // the default channel A colour, 0x00FF0000 as BBGGRR
  const float peak = rig.app->Document()->statistics.maxA;  // sox's sine peaks near 0.7 V
  ASSERT_GT(peak, 0.5f);
  EXPECT_NEAR(rig.app->Document()->statistics.rmsA, peak / std::sqrt(2.0f), 0.01);
  // Rows of the ±1 V screen: the trace reaches the rows of ±peak, ten times
  // each, crosses the middle, and leaves the rows beyond the peak empty.
  const int height = plot.bottom - plot.top;
  const auto row = [&](float volts) {
    return plot.top + static_cast<int>((1 - volts) / 2 * height);
  };
  const auto band = [&](float from, float to) {
    return QRect(plot.left + 1, row(to), plot.right - plot.left - 2, row(from) - row(to));
  };
  EXPECT_GT(CountColour(image, band(peak - 0.05f, peak + 0.02f), blue), 20);
  EXPECT_GT(CountColour(image, band(-peak - 0.02f, -peak + 0.05f), blue), 20);
  EXPECT_GT(CountColour(image, band(-0.1f, 0.1f), blue), 20);
  EXPECT_EQ(CountColour(image, band(peak + 0.05f, 0.98f), blue), 0);
}

// Zoomed in, each pane scrolls with a bar along its whole bottom edge,
// under the plot and its labels, never over them.
TEST(PaneScrollBars, AZoomedPaneScrollsWithABarAlongItsBottom) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  for (const int multiplier : {panel::ids::kScopeXMultiplier, panel::ids::kSpectrumXMultiplier}) {
    auto* list = qobject_cast<QComboBox*>(frame.ToolbarWidgets().ControlWidget(multiplier));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->findText(QStringLiteral("x10")));
  }
  QApplication::processEvents();
  for (PaneWidget* pane : {static_cast<PaneWidget*>(frame.ScopeView()),
                           static_cast<PaneWidget*>(frame.SpectrumView())}) {
    const QScrollBar* bar = pane->Bar(platform::ScrollBarId::Horizontal);
    ASSERT_TRUE(bar->isVisible()) << pane->objectName().toStdString();
    const int h = bar->height();
    EXPECT_EQ(bar->geometry(), QRect(0, pane->height() - h, pane->width(), h))
        << pane->objectName().toStdString();
    EXPECT_EQ(pane->ClientSize().height, pane->height() - h) << "the view draws above the bar";
  }
  ScopePane& scope = *frame.ScopeView();
  const int barTop = scope.height() - scope.Bar(platform::ScrollBarId::Horizontal)->height();
  EXPECT_LT(scope.View().State().plotRect.bottom, barTop);
}

}  // namespace
}  // namespace quillon::app
