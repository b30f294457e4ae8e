#pragma once
// A Scheduler on the real clock for programs without a toolkit (the CLI):
// the thread that calls Run is the user interface thread, and runs posted
// tasks and due timers until Quit. Every call is safe from any thread; a
// window timer that falls behind skips the ticks it missed, as a toolkit's
// timer does, rather than running them in a burst.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scheduler.h"

namespace quillon::platform {

class LoopScheduler : public Scheduler {
 public:
  void Post(Task task) override;
  bool SetTimer(const void* owner, int id, int periodMs, Task handler) override;
  void KillTimer(const void* owner, int id) override;
  bool SingleShot(int delayMs, Task handler) override;
  std::int64_t Now() const override;

  // Runs tasks and timers until Quit (from any thread, or from a task).
  void Run();
  // Runs until Quit or until ms have passed; false on time-out.
  bool RunFor(std::int64_t ms);
  void Quit();

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    Clock::time_point due;
    Clock::duration period{};  // zero: one-shot
    std::uint64_t serial = 0;
    Task handler;
  };
  using Key = std::pair<const void*, int>;

  // true when ended by Quit, false at the deadline.
  bool RunUntil(std::optional<Clock::time_point> deadline);
  // With mutex_ held: the handler of the earliest timer due by now (the
  // timer moves on or, for a one-shot, goes); empty when none is due.
  Task TakeDueTimer(Clock::time_point now);
  std::optional<Clock::time_point> NextDue() const;

  const Clock::time_point start_ = Clock::now();
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Task> posted_;
  std::map<Key, Timer> timers_;
  std::map<std::uint64_t, Timer> oneShots_;
  std::uint64_t serial_ = 0;
  bool quit_ = false;
};

}  // namespace quillon::platform
