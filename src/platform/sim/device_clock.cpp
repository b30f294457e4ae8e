/*
 * Drives a tick either from a Scheduler window timer or from a thread of its own that wakes every
 * 2 ms, and counts due frames from the moment of Start. control_ serialises Start and Stop.
 * wakeMutex_ and wake_ let Stop cut the thread's sleep short. A thread that Stop could not join,
 * because Stop ran inside its tick, is joined by the next Start or by the destructor.
 */
#include "platform/sim/device_clock.h"

#include <chrono>

namespace quillon::platform::sim {
namespace {
constexpr int kTimerId = 1;
constexpr int kVirtualPeriodMs = 1;
constexpr auto kRealPeriod = std::chrono::milliseconds(2);
}  // namespace

DeviceClock::DeviceClock(Scheduler* virtualClock, const void* owner)
    : virtualClock_(virtualClock), owner_(owner) {}

DeviceClock::~DeviceClock() {
  Stop();
  std::lock_guard lock(control_);
  if (thread_.joinable()) {
    // Destroyed from inside its own tick: nothing can wait for the thread.
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
    } else {
      thread_.join();
    }
  }
}

void DeviceClock::Start(std::function<void()> tick) {
  std::lock_guard lock(control_);
  if (running_) return;
  // Joins a thread left over from a Stop made inside its tick before thread_ is reassigned;
  // assigning to a joinable std::thread terminates the program.
  Join();
  running_ = true;
  if (virtualClock_ != nullptr) {
    originMs_ = virtualClock_->Now();
    virtualClock_->SetTimer(owner_, kTimerId, kVirtualPeriodMs, std::move(tick));
    return;
  }
  origin_ = std::chrono::steady_clock::now();
  {
    std::lock_guard wakeLock(wakeMutex_);
    stop_ = false;
  }
  thread_ = std::thread([this, tick = std::move(tick)] {
    std::unique_lock wakeLock(wakeMutex_);
    for (;;) {
      // wait_for returns true as soon as stop_ is set, even mid-period, so Stop does not wait out
      // the 2 ms.
      if (wake_.wait_for(wakeLock, kRealPeriod, [this] { return stop_; })) return;
      // The tick runs without wakeMutex_, so Stop can set stop_ meanwhile.
      wakeLock.unlock();
      tick();
      wakeLock.lock();
    }
  });
}

void DeviceClock::Stop() {
  std::lock_guard lock(control_);
  if (!running_) return;
  running_ = false;
  if (virtualClock_ != nullptr) {
    virtualClock_->KillTimer(owner_, kTimerId);
    return;
  }
  {
    std::lock_guard wakeLock(wakeMutex_);
    stop_ = true;
  }
  wake_.notify_all();
  Join();
}

void DeviceClock::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

std::uint64_t DeviceClock::FramesDue(std::uint32_t samplesPerSec) const {
  if (virtualClock_ != nullptr) {
    const std::int64_t ms = virtualClock_->Now() - originMs_;
    // Example: 250 ms at 48000 samples per second gives 250 × 48000 / 1000 = 12000 frames.
    return ms <= 0 ? 0 : static_cast<std::uint64_t>(ms) * samplesPerSec / 1000;
  }
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now() - origin_)
                      .count();
  if (ns <= 0) return 0;
  constexpr std::uint64_t kNsPerSec = 1'000'000'000;
  const auto n = static_cast<std::uint64_t>(ns);
  // Whole seconds and the remainder are scaled apart, so ns × rate cannot overflow. Example: 1.5 s
  // at 44100 gives 44100 + 500000000 × 44100 / 10⁹ = 66150.
  return n / kNsPerSec * samplesPerSec + n % kNsPerSec * samplesPerSec / kNsPerSec;
}

std::int64_t DeviceClock::OriginUs() const {
  if (virtualClock_ != nullptr) return originMs_ * 1000;
  // Every steady_clock time point in the process shares one epoch, so origins of different
  // DeviceClocks on the real clock compare directly.
  return std::chrono::duration_cast<std::chrono::microseconds>(origin_.time_since_epoch()).count();
}

}  // namespace quillon::platform::sim
