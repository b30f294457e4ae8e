#pragma once
// CaptureThread: the thread one acquisition run gets. The input device's
// notifications arrive on the device's thread; they are queued here in
// order and handled on this thread, so that the trigger search never holds
// up the device. The thread ends after the closed notification of its run,
// or when asked to (a device that failed to close sends none).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/sound_input.h"

namespace quillon::acquisition {

class CaptureThread : public platform::SoundInputEvents {
 public:
  enum class Kind { Opened, Data, Closed, Quit };
  struct Event {
    Kind kind;
    platform::SoundBuffer* buffer;  // Data only
  };
  using Handler = std::function<void(const Event&)>;

  // Starts the thread at once; handler runs on it for every event.
  explicit CaptureThread(Handler handler);
  ~CaptureThread() override;  // ends and joins the thread

  void OnOpened() override { Push({Kind::Opened, nullptr}); }
  void OnData(platform::SoundBuffer& buffer) override { Push({Kind::Data, &buffer}); }
  void OnClosed() override { Push({Kind::Closed, nullptr}); }

  // Ends the thread after what is queued, even without a closed notification.
  void Quit() { Push({Kind::Quit, nullptr}); }
  // Waits until the thread has ended (after Closed or Quit).
  void Join();
  // Waits until every event queued so far has been handled. Lets a test on a
  // virtual clock see the thread's work done before the clock moves on.
  void WaitIdle();

 private:
  void Push(Event event);
  void Run();

  Handler handler_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Event> queue_;
  bool busy_ = false;
  bool ended_ = false;
  std::thread thread_;
};

}  // namespace quillon::acquisition
