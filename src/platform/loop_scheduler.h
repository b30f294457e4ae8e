#pragma once
// A Scheduler on the real clock for programs without a toolkit (the CLI):
// the thread that calls Run is the user interface thread, and runs posted
// tasks and due timers until Quit.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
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
};

}  // namespace quillon::platform
