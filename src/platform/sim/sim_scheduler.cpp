/*
 * Keeps a virtual millisecond clock that only RunFor advances. Posted tasks wait in a
 * mutex-guarded vector. Periodic timers sit in a map keyed by owner and id, so setting the same
 * pair again replaces the timer. One-shots are keyed by a serial that periodic timers also draw
 * from, and it breaks ties. RunFor alternates between draining every posted task and running one
 * earliest-due timer, until nothing is due by the end time.
 */
#include "platform/sim/sim_scheduler.h"

#include <algorithm>

namespace quillon::platform::sim {

void SimScheduler::Post(Task task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

bool SimScheduler::SetTimer(const void* owner, int id, int periodMs, Task handler) {
  if (failTimers_) return false;
  // Raising a period below 1 ms to 1 stops a periodic timer from staying due at the same instant
  // forever.
  const int period = std::max(periodMs, 1);
  timers_[{owner, id}] = Timer{now_ + period, period, ++serial_, std::move(handler)};
  return true;
}

void SimScheduler::KillTimer(const void* owner, int id) { timers_.erase({owner, id}); }

bool SimScheduler::SingleShot(int delayMs, Task handler) {
  if (failTimers_) return false;
  const std::uint64_t serial = ++serial_;
  oneShots_[serial] = Timer{now_ + std::max(delayMs, 0), 0, serial, std::move(handler)};
  return true;
}

bool SimScheduler::TimerRunning(const void* owner, int id) const {
  return timers_.count({owner, id}) != 0;
}

bool SimScheduler::RunPosted() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(postedMutex_);
    // The batch is swapped out under the lock and run outside it, so tasks may post more; those
    // run on the next RunPosted.
    batch.swap(posted_);
  }
  for (auto& task : batch) task();
  return !batch.empty();
}

// The earliest due timer (ties: the one set first) runs, if due by end.
bool SimScheduler::RunNextTimerUpTo(std::int64_t end) {
  const Key* bestKey = nullptr;
  const Timer* best = nullptr;
  for (const auto& [key, timer] : timers_) {
    if (best == nullptr || timer.due < best->due ||
        (timer.due == best->due && timer.serial < best->serial)) {
      bestKey = &key;
      best = &timer;
    }
  }
  auto shot = oneShots_.begin();
  for (auto it = oneShots_.begin(); it != oneShots_.end(); ++it) {
    // Only a strictly earlier due replaces the pick, and the map iterates in ascending serial.
    // Among equal dues, the one-shot set first wins.
    if (it->second.due < shot->second.due) shot = it;
  }
  const bool shotFirst = shot != oneShots_.end() &&
                         (best == nullptr || shot->second.due < best->due ||
                          (shot->second.due == best->due && shot->second.serial < best->serial));
  if (shotFirst) {
    if (shot->second.due > end) return false;
    // max keeps the clock from moving backwards when an overdue timer runs.
    now_ = std::max(now_, shot->second.due);
    Task handler = std::move(shot->second.handler);
    oneShots_.erase(shot);
    handler();
    return true;
  }
  if (best == nullptr || best->due > end) return false;
  now_ = std::max(now_, best->due);
  const Key key = *bestKey;
  Timer& timer = timers_[key];
  // The timer is rescheduled before its handler runs. With due 30 and period 30, RunFor(100) from
  // 0 runs it at 30, 60 and 90 and leaves it due at 120.
  timer.due += timer.period;
  // The handler may kill or replace its own timer: run a copy.
  Task handler = timer.handler;
  handler();
  return true;
}

void SimScheduler::RunFor(std::int64_t ms) {
  const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    if (RunPosted()) continue;
    if (!RunNextTimerUpTo(end)) break;
  }
  // The clock ends exactly at end, even when the last timer ran earlier.
  now_ = end;
}

}  // namespace quillon::platform::sim
