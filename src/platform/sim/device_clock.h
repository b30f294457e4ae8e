#pragma once
// The time base of a simulated sound device. On a virtual clock the device
// ticks from a 1 ms window timer of the Scheduler, inside its RunFor; on the
// real clock a thread of its own ticks every 2 ms. Either way the device
// works out from the time since Start how many frames are due, so the rate
// holds exactly over any run, however irregular the ticks.
//
// Threading: Start and Stop may come from any thread but not concurrently
// with each other; on a virtual clock they set and kill the Scheduler's
// timer, so they belong on the thread that runs the clock (as every
// Scheduler timer call does). FramesDue and OriginUs are for the tick.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/scheduler.h"

namespace quillon::platform::sim {

class DeviceClock {
 public:
  // virtualClock: nullptr for the real clock. owner keys the window timer.
  DeviceClock(Scheduler* virtualClock, const void* owner);
  ~DeviceClock();
  DeviceClock(const DeviceClock&) = delete;
  DeviceClock& operator=(const DeviceClock&) = delete;

  // Time starts now; tick runs until Stop. Nothing happens when running.
  void Start(std::function<void()> tick);
  // Waits for a tick in progress on another thread; from inside the tick
  // itself the thread is only told to end (and joined at the next Start).
  void Stop();

  // Frames at samplesPerSec due between Start and now.
  std::uint64_t FramesDue(std::uint32_t samplesPerSec) const;
  // Start's moment in microseconds on a time line that every DeviceClock
  // on the same clock shares (the loopback cable lines up its two ends so).
  std::int64_t OriginUs() const;

 private:
  void Join();

  Scheduler* virtualClock_;
  const void* owner_;
  std::mutex control_;
  bool running_ = false;
  std::int64_t originMs_ = 0;
  std::chrono::steady_clock::time_point origin_;
  std::thread thread_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace quillon::platform::sim
