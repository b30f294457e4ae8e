#pragma once
// The tick played before acquisition starts: 4 ms of a decaying 2 kHz
// burst on the default output, on a stream of its own that is opened for
// the click and closed after it, so a generator playing on the output
// device is never disturbed. Play returns at once; the click's thread does
// the rest. A click asked for while one is still sounding is skipped.
#include <RtAudio.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace quillon::platform::audio {

class ClickSound {
 public:
  explicit ClickSound(RtAudio::Api api) : api_(api) {}
  ~ClickSound();  // waits for a click under way (a few tens of ms)
  void Play();

 private:
  void Sound();

  const RtAudio::Api api_;
  std::mutex mutex_;
  std::thread thread_;
  std::atomic<bool> sounding_{false};
};

}  // namespace quillon::platform::audio
