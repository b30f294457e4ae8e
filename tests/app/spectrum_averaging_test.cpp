// Spectrum averaging in the real frame offscreen: chosen from the Setting
// menu or the pane's context menu (Shift with the right button), it counts
// the live records into the spectrum shown, greys out where it cannot take
// effect, and a plain right press still places cursor 2.
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "app/spectrum_pane.h"
#include "app_fixture.h"
#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using spectrum::SpectrumAveraging;
using testing::AppRig;

class SpectrumAveragingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.StartAndShow();
    frame().resize(900, 700);
    QApplication::processEvents();
  }
  CMainFrame& frame() { return rig.Frame(); }
  SpectrumPane& pane() { return *frame().SpectrumView(); }
  SpectrumAveragingMenu& menu() { return *pane().AveragingMenu(); }
  int Averaged() { return pane().View().Analysis().AveragedRecords(); }
  // Runs the capture (a real thread) until the spectrum averaged want
  // records, or long enough that it never will.
  void RunUntilAveraged(int want) {
    for (int i = 0; i < 3000 && Averaged() < want; ++i) {
      rig.scheduler.RunFor(10);
      QApplication::processEvents();
    }
  }
  // Sends a context menu request at the pane's middle and answers a menu
  // that opens by triggering the action chosen (or reports none opened).
  bool ContextMenu(QContextMenuEvent::Reason reason, Qt::KeyboardModifiers modifiers,
                   SpectrumAveraging choose) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        opened = popup == &menu();
        menu().ChoiceAction(choose)->trigger();
        popup->close();
      }
    });
    const QPoint at(pane().width() / 2, pane().height() / 2);
    QContextMenuEvent event(reason, at, pane().mapToGlobal(at), modifiers);
    QApplication::sendEvent(&pane(), &event);
    QApplication::processEvents();
    return opened;
  }

  AppRig rig{/*autoRun=*/true};
};

TEST_F(SpectrumAveragingTest, TheSettingMenuChoiceAveragesTheLiveRecords) {
  ASSERT_TRUE(frame().Capture().Running());
  QMenu* setting = nullptr;
  for (QAction* a : frame().menuBar()->actions()) {
    if (a->text() == QStringLiteral("&Setting")) setting = a->menu();
  }
  ASSERT_NE(setting, nullptr);
  ASSERT_TRUE(setting->actions().contains(menu().menuAction()));

  menu().ChoiceAction(SpectrumAveraging::Last4)->trigger();
  RunUntilAveraged(4);
  EXPECT_EQ(Averaged(), 4);
  EXPECT_EQ(pane().View().Analysis().Settings().averaging, SpectrumAveraging::Last4);
  // More records keep the count at the average's length.
  const int passes = pane().View().Analysis().Passes();
  while (pane().View().Analysis().Passes() < passes + 3) {
    rig.scheduler.RunFor(10);
    QApplication::processEvents();
  }
  EXPECT_EQ(Averaged(), 4);

  // A new run starts over.
  frame().OnCommand(cmd::kRunStop);
  frame().OnCommand(cmd::kRunStop);
  RunUntilAveraged(1);
  EXPECT_LT(Averaged(), 4);
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST_F(SpectrumAveragingTest, ShiftRightOpensTheContextMenuAndARightPressStillPlacesCursor2) {
  const auto rightPress = [this](Qt::KeyboardModifiers modifiers) {
    const QPoint at(pane().width() / 2, pane().height() / 2);
    QMouseEvent event(QEvent::MouseButtonPress, at, pane().mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, modifiers);
    QApplication::sendEvent(&pane(), &event);
  };
  rightPress(Qt::ShiftModifier);
  EXPECT_FALSE(pane().View().State().cursor2.set);
  rightPress(Qt::NoModifier);
  EXPECT_TRUE(pane().View().State().cursor2.set);

  EXPECT_FALSE(ContextMenu(QContextMenuEvent::Mouse, Qt::NoModifier, SpectrumAveraging::PeakHold));
  EXPECT_EQ(pane().View().State().averaging, SpectrumAveraging::Off);

  EXPECT_TRUE(
      ContextMenu(QContextMenuEvent::Mouse, Qt::ShiftModifier, SpectrumAveraging::PeakHold));
  EXPECT_EQ(pane().View().State().averaging, SpectrumAveraging::PeakHold);
  EXPECT_TRUE(
      ContextMenu(QContextMenuEvent::Keyboard, Qt::NoModifier, SpectrumAveraging::Exponential));
  EXPECT_EQ(pane().View().State().averaging, SpectrumAveraging::Exponential);
  RunUntilAveraged(2);
  EXPECT_GE(Averaged(), 2);
}

TEST_F(SpectrumAveragingTest, TheChoicesGreyOutInSingleModeAndForOtherTypes) {
  menu().Refresh();
  EXPECT_TRUE(menu().ChoiceAction(SpectrumAveraging::Last16)->isEnabled());
  frame().Toolbars().UserSelect(panel::ids::kTriggerMode, 2);  // "Single"
  menu().Refresh();
  EXPECT_FALSE(menu().ChoiceAction(SpectrumAveraging::Last16)->isEnabled());
  frame().Toolbars().UserSelect(panel::ids::kTriggerMode, 1);   // "Repeat"
  frame().Toolbars().UserSelect(panel::ids::kSpectrumType, 1);  // "PHS"
  menu().Refresh();
  EXPECT_FALSE(menu().ChoiceAction(SpectrumAveraging::Last16)->isEnabled());
}

}  // namespace
}  // namespace quillon::app
