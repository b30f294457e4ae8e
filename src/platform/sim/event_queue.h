#pragma once
// Hands a simulated device's events to its receiver one at a time, in the
// order the device raised them, with no lock of the device held: the
// receiver (or the after-event hook, which a test uses to wait for the
// consumer thread) may meanwhile call into the device from any thread.
//
//   { lock device; change state; events.Push(...); }   // order fixed here
//   events.Deliver();                                  // no device lock held
//
// Whoever calls Deliver first delivers everything queued, including what
// other threads push meanwhile; they wait until it is done. A call from
// inside an event returns at once, and the running loop delivers the rest.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quillon::platform::sim {

class EventQueue {
 public:
  using Event = std::function<void()>;

  // Runs after every event, on the thread that delivered it.
  void SetAfterEvent(std::function<void()> hook);
  // Call with the device's lock held, so that the order is the device's.
  void Push(Event event);
  // Call with no lock of the device held.
  void Deliver();

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Event> events_;
  std::function<void()> hook_;
  bool delivering_ = false;
  std::thread::id deliverer_;
};

}  // namespace quillon::platform::sim
