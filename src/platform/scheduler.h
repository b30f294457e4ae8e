#pragma once
// Scheduler: the user interface thread's event loop as the instrument's logic
// sees it. Window timers are kept per window (the owner pointer), as two
// windows may use the same timer id. Times are in milliseconds.
#include <cstdint>
#include <functional>

namespace quillon::platform {

class Scheduler {
 public:
  using Task = std::function<void()>;

  virtual ~Scheduler() = default;

  // Runs task on the user interface thread after what is already queued
  // there. The only call that may come from any thread.
  virtual void Post(Task task) = 0;

  // Window timer: handler runs every periodMs on the user interface thread
  // until KillTimer. Setting an id that runs already replaces it. Returns
  // false when the timer cannot be created.
  virtual bool SetTimer(const void* owner, int id, int periodMs, Task handler) = 0;
  // Stops the timer; nothing happens for an id that does not run.
  virtual void KillTimer(const void* owner, int id) = 0;

  // handler runs once, delayMs from now. Returns false when it cannot be set.
  virtual bool SingleShot(int delayMs, Task handler) = 0;

  // Monotonic milliseconds since an arbitrary start.
  virtual std::int64_t Now() const = 0;
};

}  // namespace quillon::platform
