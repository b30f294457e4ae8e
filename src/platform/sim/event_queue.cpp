/*
 * Delivers queued events one at a time, outside its own lock, on whichever thread calls Deliver
 * first, and runs the after-event hook after each one.
 */
#include "platform/sim/event_queue.h"

namespace quillon::platform::sim {

void EventQueue::SetAfterEvent(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

void EventQueue::Push(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void EventQueue::Deliver() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (delivering_) {
    // A nested call from inside an event returns at once; the outer loop picks up anything pushed
    // meanwhile.
    if (deliverer_ == self) return;
    idle_.wait(lock, [&] { return !delivering_; });
  }
  if (events_.empty()) return;
  delivering_ = true;
  deliverer_ = self;
  while (!events_.empty()) {
    Event event = std::move(events_.front());
    events_.pop_front();
    // The hook is copied under the lock, so a SetAfterEvent made during an event takes effect only
    // from the next event.
    const std::function<void()> hook = hook_;
    lock.unlock();
    event();
    if (hook) hook();
    lock.lock();
  }
  delivering_ = false;
  idle_.notify_all();
}

}  // namespace quillon::platform::sim
