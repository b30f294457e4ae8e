/*
 * Runs LoopScheduler on the test thread and drives it from a worker thread. Timers, a single shot
 * and cross-thread posts must all run on the thread inside Run, and Quit, called from another
 * thread or from a callback, must end Run or RunFor.
 */
#include "platform/loop_scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quillon::platform {
namespace {

// Its address serves as the owner passed with each timer id.
const int kOwner = 0;

TEST(LoopScheduler, RunsTimersAndPostsOnItsThreadUntilQuitFromAnother) {
  LoopScheduler loop;
  const auto uiThread = std::this_thread::get_id();
  std::atomic<int> ticks{0};
  std::atomic<bool> shot{false};
  int posts = 0;
  bool allOnUiThread = true;

  const std::int64_t before = loop.Now();
  loop.SetTimer(&kOwner, 1, 10, [&] {
    // The fifth tick kills its own timer from inside its callback, so ticks must stop at exactly
    // 5.
    if (++ticks == 5) loop.KillTimer(&kOwner, 1);
  });
  loop.SetTimer(&kOwner, 2, 10, [] { ADD_FAILURE() << "a killed timer ran"; });
  loop.KillTimer(&kOwner, 2);
  loop.SingleShot(30, [&] { shot = true; });
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      loop.Post([&] {
        ++posts;
        allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
      });
    }
    while (ticks < 5 || !shot) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Quit comes only after all ticks and the single shot have been seen, so Run cannot end early.
    loop.Quit();
  });
  loop.Run();
  worker.join();

  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(shot);
  EXPECT_EQ(posts, 100);
  EXPECT_TRUE(allOnUiThread);
  EXPECT_GE(loop.Now() - before, 50);  // five ticks of 10 ms
}

TEST(LoopScheduler, RunForEndsAtItsTimeOrAtQuit) {
  LoopScheduler loop;
  const std::int64_t before = loop.Now();
  // With nothing to do and no Quit, RunFor returns false after its full time.
  EXPECT_FALSE(loop.RunFor(20));
  EXPECT_GE(loop.Now() - before, 20);

  loop.SingleShot(10, [&] { loop.Quit(); });
  // A Quit from the single shot makes RunFor return true long before its 60 s.
  EXPECT_TRUE(loop.RunFor(60'000));

  loop.Quit();  // before the loop runs: it returns at once
  EXPECT_TRUE(loop.RunFor(60'000));
}

}  // namespace
}  // namespace quillon::platform
