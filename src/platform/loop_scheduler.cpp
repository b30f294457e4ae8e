/*
 * Runs an event loop over state guarded by one mutex: a list of posted tasks, repeating timers
 * keyed by owner and id, and one-shots keyed by serial. Post, SetTimer, SingleShot and Quit change
 * that state under the lock, then notify the condition variable so that a waiting RunUntil wakes
 * and looks again. Each pass of RunUntil runs the whole posted batch first, then at most one due
 * timer, and otherwise sleeps until the earliest due time or the deadline. Handlers run with the
 * lock released, so they may post tasks or set and kill timers themselves.
 */
#include "platform/loop_scheduler.h"

#include <algorithm>

namespace quillon::platform {

void LoopScheduler::Post(Task task) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
  }
  wake_.notify_all();
}

bool LoopScheduler::SetTimer(const void* owner, int id, int periodMs, Task handler) {
  {
    std::lock_guard lock(mutex_);
    // A period of zero or less becomes 1 ms; with a zero period the rescheduling in TakeDueTimer
    // would leave the timer due at once and spin the loop.
    const auto period = std::chrono::milliseconds(std::max(periodMs, 1));
    // Setting an existing owner/id pair replaces that timer and restarts its period, and the fresh
    // serial ranks it after older timers due at the same instant.
    timers_[{owner, id}] = Timer{Clock::now() + period, period, ++serial_, std::move(handler)};
  }
  wake_.notify_all();
  return true;
}

void LoopScheduler::KillTimer(const void* owner, int id) {
  std::lock_guard lock(mutex_);
  timers_.erase({owner, id});
}

bool LoopScheduler::SingleShot(int delayMs, Task handler) {
  {
    std::lock_guard lock(mutex_);
    // Each one-shot is keyed by its own serial, so any number can be pending at once; a negative
    // delay means due now.
    const std::uint64_t serial = ++serial_;
    oneShots_[serial] = Timer{Clock::now() + std::chrono::milliseconds(std::max(delayMs, 0)),
                              Clock::duration::zero(), serial, std::move(handler)};
  }
  wake_.notify_all();
  return true;
}

std::int64_t LoopScheduler::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

void LoopScheduler::Run() { RunUntil(std::nullopt); }

bool LoopScheduler::RunFor(std::int64_t ms) {
  return RunUntil(Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(ms, 0)));
}

void LoopScheduler::Quit() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
}

std::optional<LoopScheduler::Clock::time_point> LoopScheduler::NextDue() const {
  std::optional<Clock::time_point> next;
  for (const auto& [key, timer] : timers_) {
    if (!next || timer.due < *next) next = timer.due;
  }
  for (const auto& [serial, timer] : oneShots_) {
    if (!next || timer.due < *next) next = timer.due;
  }
  return next;
}

LoopScheduler::Task LoopScheduler::TakeDueTimer(Clock::time_point now) {
  // Ties on the due time go to the lower serial, which is the timer set earlier.
  const auto earlier = [](const Timer& a, const Timer& b) {
    return a.due < b.due || (a.due == b.due && a.serial < b.serial);
  };
  Timer* best = nullptr;
  for (auto& [key, timer] : timers_) {
    if (best == nullptr || earlier(timer, *best)) best = &timer;
  }
  auto shot = oneShots_.end();
  for (auto it = oneShots_.begin(); it != oneShots_.end(); ++it) {
    if (shot == oneShots_.end() || earlier(it->second, shot->second)) shot = it;
  }
  // A one-shot is taken only when it is strictly earlier than the earliest window timer, and only
  // that single earliest timer is compared with now.
  if (shot != oneShots_.end() && (best == nullptr || earlier(shot->second, *best))) {
    if (shot->second.due > now) return {};
    Task handler = std::move(shot->second.handler);
    oneShots_.erase(shot);
    return handler;
  }
  if (best == nullptr || best->due > now) return {};
  best->due += best->period;
  // Example: period 100 ms, due at 1000, reached at 1350. due becomes 1100, which is still past,
  // so it is set to 1450 and the ticks at 1100 to 1300 are dropped.
  if (best->due <= now) best->due = now + best->period;
  // The handler may kill or replace its own timer: it runs from a copy.
  return best->handler;
}

bool LoopScheduler::RunUntil(std::optional<Clock::time_point> deadline) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (quit_) {
      // Quit is used up here, so a later Run or RunFor starts without it.
      quit_ = false;
      return true;
    }
    if (!posted_.empty()) {
      std::vector<Task> batch;
      // Swapping out the list means tasks posted while the batch runs wait for the next pass.
      batch.swap(posted_);
      lock.unlock();
      for (auto& task : batch) task();
      lock.lock();
      continue;
    }
    const auto now = Clock::now();
    if (Task handler = TakeDueTimer(now)) {
      lock.unlock();
      handler();
      lock.lock();
      continue;
    }
    // The deadline is checked only after ready work is done, so RunFor(0) still drains posted
    // tasks and due timers before returning false.
    if (deadline && now >= *deadline) return false;
    auto wakeAt = NextDue();
    // Sleeps until whichever comes first; any wake-up, notified or spurious, just goes round the
    // loop again.
    if (deadline && (!wakeAt || *deadline < *wakeAt)) wakeAt = deadline;
    if (wakeAt) {
      wake_.wait_until(lock, *wakeAt);
    } else {
      wake_.wait(lock);
    }
  }
}

}  // namespace quillon::platform
