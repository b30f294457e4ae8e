/*
 * Runs one worker thread that handles queued events in arrival order. A Closed or Quit event ends
 * it and clears the queue, and later pushes are then dropped; the destructor pushes Quit and
 * joins.
 */
#include "acquisition/capture_thread.h"

namespace quillon::acquisition {

CaptureThread::CaptureThread(Handler handler) : handler_(std::move(handler)) {
  thread_ = std::thread([this] { Run(); });
}

CaptureThread::~CaptureThread() {
  Quit();
  Join();
}

void CaptureThread::Push(Event event) {
  {
    std::lock_guard lock(mutex_);
    if (ended_) return;  // late notifications of a finished run go nowhere
    queue_.push_back(event);
  }
  wake_.notify_one();
}

void CaptureThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void CaptureThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || ended_; });
}

void CaptureThread::Run() {
  for (;;) {
    Event event{};
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !queue_.empty(); });
      event = queue_.front();
      queue_.pop_front();
      // busy_ keeps WaitIdle waiting while the popped event is handled, though the queue may
      // already be empty.
      busy_ = true;
    }
    // Quit only ends the loop and never reaches the handler.
    if (event.kind != Kind::Quit) handler_(event);
    const bool last = event.kind == Kind::Closed || event.kind == Kind::Quit;
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
      if (last) {
        ended_ = true;
        queue_.clear();
      }
    }
    idle_.notify_all();
    if (last) return;
  }
}

}  // namespace quillon::acquisition
