#pragma once
// A sound input that records a SignalSource. Time runs either on the
// virtual clock of a Scheduler (the device's work happens inside the
// scheduler's RunFor, on the thread that calls it: deterministic and fast)
// or on the real clock, with a thread of the device's own. Frame k after
// Start is captured at k / samplesPerSec seconds; a queued buffer is handed
// back as soon as its last frame is captured. Frames captured while no
// buffer is queued are dropped and counted; the next buffer to take frames
// is flagged with the gap, as a real device flags one after an overflow.
//
// Threading: on a virtual clock Start, Reset and Close set or kill the
// Scheduler's 1 ms timer, so they belong on the thread that runs the clock
// (the user interface thread); Prepare, Unprepare and Add may come from any
// thread, as on the real clock every call may. Events are never handed out
// under the device's lock.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scheduler.h"
#include "platform/sim/signal_source.h"
#include "platform/sim/sound_step.h"
#include "platform/sound_input.h"

namespace quillon::platform::sim {

class SimSoundInput : public SoundInput {
 public:
  // virtualClock: nullptr for real time. The source must outlive the device.
  explicit SimSoundInput(SignalSource& source, Scheduler* virtualClock = nullptr);
  ~SimSoundInput() override;

  SoundResult Open(const PcmFormat& format, SoundInputEvents& events) override;
  SoundResult Prepare(SoundBuffer& buffer) override;
  SoundResult Unprepare(SoundBuffer& buffer) override;
  SoundResult Add(SoundBuffer& buffer) override;
  SoundResult Start() override;
  SoundResult Reset() override;
  SoundResult Close() override;

  void FailAt(SoundStep step, SoundResult result, int skip = 0);
  // The next `frames` frames of the source are lost, as in an overflow the
  // audio system reports: counted as dropped, and the buffer that takes the
  // frame after them carries the gap flag.
  void LoseFrames(std::uint32_t frames);
  // Runs after every event the device has handed to its receiver, on the
  // same thread, with no lock of the device held. A test passes the
  // consumer's wait-until-idle here, so that whatever the event set off is
  // done before the clock moves on.
  void SetAfterEvent(std::function<void()> hook);

  bool IsOpen() const;
  int QueuedBuffers() const;
  std::uint64_t DroppedFrames() const;

 private:
  friend class LoopbackSoundDevices;
  // When the running capture started, in µs on the clock's time line; for
  // the loopback cable, from inside the source's Fill only.
  std::int64_t StartUs() const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillon::platform::sim
