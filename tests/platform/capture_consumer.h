#pragma once
// A stand-in for the capture engine in device tests: OnData hands buffers
// to a thread of its own, which keeps what they recorded and queues them
// again. WaitIdle is the after-event hook that lets a virtual clock wait
// until that thread has caught up.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_input.h"

namespace quillon::platform::sim {

class CaptureConsumer : public SoundInputEvents {
 public:
  explicit CaptureConsumer(SoundInput& input, bool requeue = true)
      : input_(input), requeue_(requeue), thread_([this] { Loop(); }) {}
  ~CaptureConsumer() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void OnOpened() override { Push('O', nullptr); }
  void OnData(SoundBuffer& buffer) override { Push('D', &buffer); }
  void OnClosed() override { Push('C', nullptr); }

  // From now on buffers stay with the consumer (as after a stop).
  void StopRequeue() { requeue_ = false; }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !busy_; });
  }
  // Waits (generously) until at least n buffers have come back.
  bool WaitForBuffers(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return buffers_.size() >= n; });
  }

  struct Returned {
    std::vector<std::uint8_t> bytes;  // the bytesRecorded bytes
    std::uint32_t flags;
  };
  std::vector<Returned> Buffers() {
    std::lock_guard lock(mutex_);
    return buffers_;
  }
  std::string Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  void Push(char kind, SoundBuffer* buffer) {
    std::lock_guard lock(mutex_);
    pending_.push_back({kind, buffer});
    changed_.notify_all();
  }

  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return quit_ || !pending_.empty(); });
      if (quit_) return;
      const auto [kind, buffer] = pending_.front();
      pending_.pop_front();
      busy_ = true;
      events_ += kind;
      if (buffer != nullptr) {
        buffers_.push_back(
            {std::vector<std::uint8_t>(buffer->data, buffer->data + buffer->bytesRecorded),
             buffer->flags});
      }
      lock.unlock();
      if (buffer != nullptr && requeue_) input_.Add(*buffer);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  SoundInput& input_;
  std::atomic<bool> requeue_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<char, SoundBuffer*>> pending_;
  std::vector<Returned> buffers_;
  std::string events_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace quillon::platform::sim
