#pragma once
// A scheduler on a virtual clock. Nothing runs by itself: a test advances the
// clock with RunFor, and every posted task and due timer runs in time order,
// so the refresh throttle, the restart poll or a minute of capture run in
// microseconds and the same way every time.
//
//   SimScheduler s;
//   s.SetTimer(this, 1, 30, tick);   // due at 30, 60, 90 …
//   s.RunFor(100);                   // tick ran three times; Now() == 100
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/scheduler.h"

namespace quillon::platform::sim {

class SimScheduler : public Scheduler {
 public:
  void Post(Task task) override;
  bool SetTimer(const void* owner, int id, int periodMs, Task handler) override;
  void KillTimer(const void* owner, int id) override;
  bool SingleShot(int delayMs, Task handler) override;
  std::int64_t Now() const override { return now_; }

  // Runs posted tasks, then timers in order of their due times, up to now +
  // ms; the clock ends at now + ms. Tasks posted meanwhile run too.
  void RunFor(std::int64_t ms);
  // Runs what is posted and due now, without moving the clock.
  void RunPending() { RunFor(0); }

  // From now on SetTimer and SingleShot fail, as when the system has no
  // timers left.
  void FailTimers(bool fail) { failTimers_ = fail; }
  bool TimerRunning(const void* owner, int id) const;

 private:
  struct Timer {
    std::int64_t due = 0;
    int period = 0;  // 0: one-shot
    std::uint64_t serial = 0;
    Task handler;
  };
  using Key = std::pair<const void*, int>;

  bool RunPosted();
  bool RunNextTimerUpTo(std::int64_t end);

  std::mutex postedMutex_;
  std::vector<Task> posted_;
  std::map<Key, Timer> timers_;
  std::map<std::uint64_t, Timer> oneShots_;
  std::uint64_t serial_ = 0;
  std::int64_t now_ = 0;
  bool failTimers_ = false;
};

}  // namespace quillon::platform::sim
