#pragma once
// What play and capture run on: the sound devices named by --device
// ("system", "loopback", or "file:IN.wav", a recording looped as the
// input), the event loop standing in for the windowed program's, and
// Ctrl+C, which ends the loop so that the devices are closed properly.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/loop_scheduler.h"
#include "platform/sound_devices.h"

namespace quillon::cli {

class SoundSession {
 public:
  // Throws CliError for a device that cannot be used, UsageError for an
  // unknown name. Without --device: QUILLON_AUDIO, else the system's
  // devices when there are any, else the loopback pair.
  explicit SoundSession(const std::optional<std::string>& device);
  ~SoundSession();

  platform::SoundDevices& Devices() { return *devices_; }
  platform::LoopScheduler& Scheduler() { return scheduler_; }
  bool Loopback() const { return loopback_; }

  // Runs the loop until Quit, Ctrl+C or ms have passed (ms < 0: no limit).
  // Returns false when Ctrl+C ended it.
  bool Run(std::int64_t ms = -1);
  void Quit() { scheduler_.Quit(); }

 private:
  platform::LoopScheduler scheduler_;
  std::unique_ptr<platform::SoundDevices> devices_;
  bool loopback_ = false;
  // The handlers in force before the session's own, restored after it.
  void (*previousInt_)(int) = nullptr;
  void (*previousTerm_)(int) = nullptr;
};

}  // namespace quillon::cli
