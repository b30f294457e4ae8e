#pragma once
// Receivers that note a device's events for the test thread, which waits
// for them with a generous time-out (the devices run on the real clock).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/sound_input.h"
#include "platform/sound_output.h"

namespace quillon::testing {

// A buffer as it was handed back, noted at that moment.
struct Returned {
  platform::SoundBuffer* buffer = nullptr;
  std::uint32_t bytesRecorded = 0;
  std::uint32_t flags = 0;
};

class EventLog {
 public:
  // Waits for the next buffer handed back; nothing after 10 s.
  std::optional<Returned> Next() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(10),
                           [this] { return taken_ < returned_.size(); })) {
      return std::nullopt;
    }
    return returned_[taken_++];
  }
  // Every buffer handed back so far, taken or not.
  std::vector<Returned> All() const {
    std::lock_guard lock(mutex_);
    return returned_;
  }
  std::vector<const char*> Notices() const {
    std::lock_guard lock(mutex_);
    return notices_;
  }

 protected:
  void NoteBuffer(platform::SoundBuffer& buffer) {
    {
      std::lock_guard lock(mutex_);
      returned_.push_back({&buffer, buffer.bytesRecorded, buffer.flags});
    }
    changed_.notify_all();
  }
  void Notice(const char* what) {
    std::lock_guard lock(mutex_);
    notices_.push_back(what);
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Returned> returned_;
  std::size_t taken_ = 0;
  std::vector<const char*> notices_;  // "opened", "data", "closed" in order
};

class InputLog : public platform::SoundInputEvents, public EventLog {
 public:
  void OnOpened() override { Notice("opened"); }
  void OnData(platform::SoundBuffer& buffer) override {
    Notice("data");
    NoteBuffer(buffer);
  }
  void OnClosed() override { Notice("closed"); }
};

class OutputLog : public platform::SoundOutputEvents, public EventLog {
 public:
  // Runs inside OnDone, after the buffer is noted (the playback engine
  // writes its next buffer from there).
  std::function<void(platform::SoundBuffer&)> onDone;
  void OnDone(platform::SoundBuffer& buffer) override {
    NoteBuffer(buffer);
    if (onDone) onDone(buffer);
  }
};

}  // namespace quillon::testing
