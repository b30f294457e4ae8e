/*
 * Tests the simulated scheduler. It runs timers, single shots and posted tasks against a virtual
 * millisecond clock that only RunFor advances. Timers are keyed by an owner pointer together with
 * an id. Posted tasks run before anything due later, and handlers may kill or replace their own
 * timer. Post may be called from another thread, and RunPending drains what it queued. FailTimers
 * makes timer creation report failure.
 */
#include "platform/sim/sim_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace quillon::platform::sim {
namespace {

// Only the address of kOwner is used, as the timers' owner key.
const int kOwner = 0;

TEST(SimScheduler, TimersAndPostsRunInTimeOrderOnTheVirtualClock) {
  SimScheduler s;
  std::string log;
  s.SetTimer(&kOwner, 1, 30, [&] { log += "T" + std::to_string(s.Now()) + " "; });
  s.SingleShot(45, [&] { log += "S" + std::to_string(s.Now()) + " "; });
  s.Post([&] { log += "P "; });
  s.RunFor(100);
  // The post runs first, at time 0. The 30 ms timer repeats at 60 and 90, and the 45 ms single
  // shot falls between them.
  EXPECT_EQ(log, "P T30 S45 T60 T90 ");
  EXPECT_EQ(s.Now(), 100);
}

TEST(SimScheduler, AHandlerMayKillOrReplaceItsOwnTimer) {
  SimScheduler s;
  int ticks = 0;
  s.SetTimer(&kOwner, 2, 10, [&] {
    if (++ticks == 3) s.KillTimer(&kOwner, 2);
  });
  s.RunFor(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(s.TimerRunning(&kOwner, 2));

  int replaced = 0;
  s.SetTimer(&kOwner, 2, 10, [&] { s.SetTimer(&kOwner, 2, 100, [&] { ++replaced; }); });
  s.RunFor(210);  // first tick at 10 replaces itself; then 110 and 210
  EXPECT_EQ(replaced, 2);
}

TEST(SimScheduler, TimersOfDifferentWindowsWithOneIdAreApart) {
  SimScheduler s;
  // other is a distinct object, so its address is a different owner key even though the id and
  // value are the same.
  const int other = 0;
  int a = 0, b = 0;
  s.SetTimer(&kOwner, 100, 10, [&] { ++a; });
  s.SetTimer(&other, 100, 10, [&] { ++b; });
  s.KillTimer(&kOwner, 100);
  s.RunFor(50);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 5);
}

TEST(SimScheduler, PostIsSafeFromAnotherThread) {
  SimScheduler s;
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 1000; ++i) s.Post([&] { ++ran; });
  });
  worker.join();
  s.RunPending();
  EXPECT_EQ(ran, 1000);
}

TEST(SimScheduler, FailingTimersAreReported) {
  SimScheduler s;
  s.FailTimers(true);
  EXPECT_FALSE(s.SetTimer(&kOwner, 1, 10, [] {}));
  EXPECT_FALSE(s.SingleShot(10, [] {}));
}

}  // namespace
}  // namespace quillon::platform::sim
