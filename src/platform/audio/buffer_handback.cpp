/*
 * Moves finished buffers out of the audio callback through a mutex-guarded queue. A background
 * thread wakes on each push and drains the queue. Control calls drain it themselves under the same
 * delivery lock. deliveringThread_ records who is delivering, so a receiver calling back in does
 * not deadlock on that lock.
 */
#include "platform/audio/buffer_handback.h"

#include <utility>

namespace quillon::platform::audio {

BufferHandback::BufferHandback(Deliver deliver)
    : deliver_(std::move(deliver)), thread_([this] { Run(); }) {}

BufferHandback::~BufferHandback() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BufferHandback::Reserve(std::size_t more) {
  std::lock_guard lock(mutex_);
  pending_.Reserve(more);
}

void BufferHandback::Push(SoundBuffer& buffer) {
  {
    std::lock_guard lock(mutex_);
    pending_.Push(buffer);
  }
  wake_.notify_one();
}

void BufferHandback::DeliverPending() {
  // A call from inside a delivery would relock deliveryMutex_ and deadlock; the outer drain picks
  // the buffers up instead.
  if (deliveringThread_.load(std::memory_order_relaxed) == std::this_thread::get_id()) return;
  std::lock_guard delivery(deliveryMutex_);
  deliveringThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  DrainLocked();
  deliveringThread_.store(std::thread::id(), std::memory_order_relaxed);
}

void BufferHandback::DeliverEvent(const std::function<void()>& event) {
  if (deliveringThread_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
    event();
    return;
  }
  std::lock_guard delivery(deliveryMutex_);
  deliveringThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  DrainLocked();
  event();
  deliveringThread_.store(std::thread::id(), std::memory_order_relaxed);
}

void BufferHandback::DrainLocked() {
  for (;;) {
    SoundBuffer* buffer = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (pending_.Empty()) return;
      // Pops under mutex_ and delivers after releasing it, so Push from the callback never waits
      // for the receiver.
      buffer = &pending_.Pop();
    }
    deliver_(*buffer);
  }
}

void BufferHandback::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !pending_.Empty(); });
    if (stop_) return;
    lock.unlock();
    DeliverPending();
    lock.lock();
  }
}

}  // namespace quillon::platform::audio
