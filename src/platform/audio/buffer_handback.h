#pragma once
// Hands a device's finished buffers back to its receiver: in the order they
// finished, one at a time, and never from the real-time audio callback (the
// playback engine synthesises a whole second inside OnDone). The callback
// pushes a finished buffer, which neither allocates nor waits for the
// receiver, and the hand-back thread delivers it. A control call (Reset,
// Close) delivers what is pending itself before it returns, so that its
// caller knows the device holds no buffer any more.
//
//   callback:  handback.Push(b0)      → thread: OnData(b0)
//   Reset():   handback.Push(b1); handback.DeliverPending()   → OnData(b1) here
//
// All deliveries happen under one delivery lock, so the thread and a
// control call never deliver at once or out of order; no lock of the
// device is held meanwhile, so the receiver may call back in (Write from
// inside OnDone).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/audio/buffer_queue.h"

namespace quillon::platform::audio {

class BufferHandback {
 public:
  using Deliver = std::function<void(SoundBuffer&)>;
  explicit BufferHandback(Deliver deliver);
  // Stops the thread; buffers still pending are not delivered.
  ~BufferHandback();

  // Makes room for `more` pushes beyond those pending, so Push need not
  // allocate. Call (from any thread but the callback) when queueing.
  void Reserve(std::size_t more);
  // Any thread, the audio callback included.
  void Push(SoundBuffer& buffer);
  // Delivers everything pushed so far on the calling thread. From inside a
  // delivery it returns at once: the delivery under way takes them.
  void DeliverPending();
  // Delivers what is pending, then runs event under the delivery lock
  // (OnOpened, OnClosed), so it keeps its place in the order.
  void DeliverEvent(const std::function<void()>& event);

 private:
  void Run();
  void DrainLocked();  // the delivery lock is held

  Deliver deliver_;
  std::mutex deliveryMutex_;
  std::atomic<std::thread::id> deliveringThread_{};
  std::mutex mutex_;  // pending_, stop_
  std::condition_variable wake_;
  BufferQueue pending_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace quillon::platform::audio
