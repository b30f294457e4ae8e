/*
 * Tests the Qt-facing pieces: message text with filled placeholders, conversion of "|"-separated
 * filter strings to Qt's ";;" form, the canvas's 0x00BBGGRR colour order, the scheduler's posted
 * tasks and timers, and the view widget's scroll bars and posted work. The event-loop tests drive
 * Qt through RunEventsUntil, which a 5000 ms guard timer bounds. PostingView hands the widget
 * callbacks that fill its own vectors, so a test can see that posting defers work until RunQueue
 * runs it.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>
#include <vector>

#include "platform/qt/file_filter.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/qt/view_widget.h"
#include "platform/ui.h"

namespace quillon::platform {
namespace {

TEST(StandardText, FillsTheFrameworksPlaceholders) {
  EXPECT_EQ(StandardText(StandardMessage::SaveChanges, "Untitled"), "Save changes to Untitled?");
  EXPECT_EQ(StandardText(StandardMessage::NumberBetween, "1e-10", "1e11"),
            "Please enter a number between 1e-10 and 1e11.");
  EXPECT_EQ(StandardText(StandardMessage::OutOfMemory), "Out of memory.");
}

TEST(FileFilter, ProgramFiltersBecomeQtFilters) {
  // Each entry is a description and a pattern, with a "|" after each. Entries join with ";;", and
  // the patterns themselves are dropped.
  EXPECT_EQ(qt::ToQtFilter("ADC (*.wav)|*.wav|"), "ADC (*.wav)");
  EXPECT_EQ(qt::ToQtFilter("Tone Config. File (*.tcf)|*.tcf|All Files (*.*)|*.*|"),
            "Tone Config. File (*.tcf);;All Files (*.*)");
  EXPECT_EQ(qt::ToQtFilter("ADC (*.wav)"), "");  // a lone description names no pattern
  // A description without a parenthesised pattern gets its pattern appended in parentheses.
  EXPECT_EQ(qt::ToQtFilter("Panel|*.psf|"), "Panel (*.psf)");
  EXPECT_EQ(qt::WithDefaultExtension("/tmp/a", "wav"), "/tmp/a.wav");
  // A path that already has an extension keeps it, even when it differs from the default.
  EXPECT_EQ(qt::WithDefaultExtension("/tmp/a.txt", "wav"), "/tmp/a.txt");
}

TEST(QImageCanvas, PaintsInTheProgramsColourOrder) {
  qt::QImageCanvas canvas({40, 20}, QFont());
  canvas.FillRect({0, 0, 40, 20}, 0x00FFFFFF);
  canvas.FillRect({0, 0, 10, 10}, 0x00FF0000);  // blue in 0x00BBGGRR
  canvas.SetPen(PenStyle::Solid, 0x000000FF);   // red
  canvas.MoveTo({20, 15});
  canvas.LineTo({39, 15});
  const QImage& image = canvas.Image();
  // QColor takes red, green, blue, so the fill 0x00FF0000 reads back as (0, 0, 255) and the pen
  // 0x000000FF as (255, 0, 0).
  EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(30, 15), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(30, 5), QColor(255, 255, 255));
}

// Runs the event loop until done() or a generous limit, so a broken
// scheduler fails the test instead of hanging it.
template <typename Done>
void RunEventsUntil(Done done) {
  QEventLoop loop;
  QTimer guard;
  // Single-shot, so isActive turns false once the 5000 ms pass, which ends the wait even if done()
  // never holds.
  guard.setSingleShot(true);
  guard.start(5000);
  QTimer wake;  // keeps the loop checking done() while nothing else happens
  wake.start(1);
  while (!done() && guard.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// The worker is joined before the loop runs, so all three tasks are queued first. The test then
// checks that they run first in, first out, and each on the thread running the event loop.
TEST(QtScheduler, PostedTasksRunOnTheUserInterfaceThreadInOrder) {
  qt::QtScheduler scheduler;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      // i is captured by value, so each task records its own index.
      scheduler.Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  worker.join();
  RunEventsUntil([&] { return order.size() == 3; });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(QtScheduler, WindowTimersRepeatUntilKilledFromTheirOwnHandler) {
  qt::QtScheduler scheduler;
  const int owner = 0;
  int ticks = 0;
  bool shot = false;
  // The timer is keyed by the owner's address and id 1, the same pair that KillTimer takes.
  ASSERT_TRUE(scheduler.SetTimer(&owner, 1, 5, [&] {
    if (++ticks == 3) scheduler.KillTimer(&owner, 1);
  }));
  ASSERT_TRUE(scheduler.SingleShot(1, [&] { shot = true; }));
  RunEventsUntil([&] { return ticks >= 3 && shot; });
  // Give a killed timer the chance to fire again, were it still alive.
  const auto until = scheduler.Now() + 30;
  // Now() must advance 30 past the moment all ticks were seen. A timer that survived KillTimer
  // would raise ticks above 3 in that time.
  RunEventsUntil([&] { return scheduler.Now() >= until; });
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(shot);
}

// The two callbacks receive posted tasks and posted command ids, and store them instead of handing
// them to the event loop.
class PostingView : public qt::ViewWidget {
 public:
  PostingView()
      : ViewWidget([this](Task task) { queue.push_back(std::move(task)); },
                   [this](int id) { commands.push_back(id); }) {}
  void RunQueue() {
    for (std::size_t i = 0; i < queue.size(); ++i) queue[i]();
    // Clearing after the loop means every queued entry runs exactly once for each RunQueue.
    queue.clear();
  }
  std::vector<Task> queue;
  std::vector<int> commands;
};

TEST(ViewWidget, PlacesItsScrollBarsAndPostsCommands) {
  PostingView view;
  view.resize(300, 200);
  view.MoveScrollBar(ScrollBarId::VerticalB, {280, 10, 296, 150});
  view.SetScrollRange(ScrollBarId::VerticalB, 0, 900);
  view.SetScrollPos(ScrollBarId::VerticalB, 450);
  view.ShowScrollBar(ScrollBarId::VerticalB, true);
  const QScrollBar* bar = view.Bar(ScrollBarId::VerticalB);
  // The rectangle is given as left, top, right, bottom, so {280, 10, 296, 150} becomes a QRect at
  // (280, 10) that is 16 wide and 140 high.
  EXPECT_EQ(bar->geometry(), QRect(280, 10, 16, 140));
  EXPECT_EQ(bar->orientation(), Qt::Vertical);
  EXPECT_EQ(view.ScrollPos(ScrollBarId::VerticalB), 450);
  EXPECT_FALSE(view.Bar(ScrollBarId::Horizontal)->isVisibleTo(&view));
  EXPECT_TRUE(bar->isVisibleTo(&view));
  // A shown vertical bar leaves the client size at the full 300 by 200.
  EXPECT_EQ(view.ClientSize(), (Size{300, 200}));

  // Commands and tasks wait in the event loop's queue.
  int ran = 0;
  view.PostCommand(57602);
  view.PostTask([&ran] { ++ran; });
  // Posting only queues the command. Its id arrives when RunQueue runs the queue.
  EXPECT_TRUE(view.commands.empty());
  view.RunQueue();
  EXPECT_EQ(view.commands, std::vector<int>{57602});
  EXPECT_EQ(ran, 1);
}

TEST(ViewWidget, TheHorizontalBarRunsAlongTheBottomAndTakesItsHeightFromTheClientArea) {
  PostingView view;
  view.resize(300, 200);
  view.show();
  // These coordinates are ignored, because the view lays the horizontal bar across its full width
  // at the bottom.
  view.MoveScrollBar(ScrollBarId::Horizontal, {0, 0, 45, 16});  // not the view's to place
  view.ShowScrollBar(ScrollBarId::Horizontal, true);
  const QScrollBar* bar = view.Bar(ScrollBarId::Horizontal);
  const int h = bar->sizeHint().height();
  ASSERT_GT(h, 0);
  // For example, a hint height of 17 gives QRect(0, 183, 300, 17) and a client area of 300 by 183.
  EXPECT_EQ(bar->geometry(), QRect(0, 200 - h, 300, h));
  EXPECT_EQ(view.ClientSize(), (Size{300, 200 - h}));
  view.resize(400, 250);
  // Resizing lays the bar out again at the new bottom and width.
  EXPECT_EQ(bar->geometry(), QRect(0, 250 - h, 400, h));
  view.ShowScrollBar(ScrollBarId::Horizontal, false);
  EXPECT_EQ(view.ClientSize(), (Size{400, 250}));
}

}  // namespace
}  // namespace quillon::platform
