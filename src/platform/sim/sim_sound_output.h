#pragma once
// A sound output that plays into nowhere (or into a tap) at the format's
// rate, on the virtual clock of a Scheduler or on the real clock (see
// SimSoundInput). Buffers play in the order written; a looping buffer
// repeats until Reset; OnDone comes when a buffer's last frame has played.
// A loop is one buffer with both loop flags; loops 0 or 1 play it once.
// On a virtual clock Open and Close set and kill the Scheduler's timer and
// belong on the thread that runs it; Prepare, Unprepare, Write and Reset
// may come from any thread, OnDone included.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/scheduler.h"
#include "platform/sim/sound_step.h"
#include "platform/sound_output.h"

namespace quillon::platform::sim {

class SimSoundOutput : public SoundOutput {
 public:
  explicit SimSoundOutput(Scheduler* virtualClock = nullptr);
  ~SimSoundOutput() override;

  SoundResult Open(const PcmFormat& format, SoundOutputEvents& events) override;
  SoundResult Prepare(SoundBuffer& buffer) override;
  SoundResult Write(SoundBuffer& buffer) override;
  SoundResult Unprepare(SoundBuffer& buffer) override;
  SoundResult Reset() override;
  SoundResult Close() override;

  void FailAt(SoundStep step, SoundResult result, int skip = 0);
  // Counts an underflow as the audio system would report one; the frames
  // play on unchanged.
  void ReportUnderflow();
  std::uint64_t Underflows() const override;
  void SetAfterEvent(std::function<void()> hook);

  // Every frame played, silence between buffers included, as it plays, in
  // the open format, on the device's thread. The loopback pair's cable.
  // It runs under the device's lock: it must not call the device.
  using Tap = std::function<void(std::span<const std::uint8_t> frames, const PcmFormat& format,
                                 std::uint64_t firstFrame)>;
  void SetTap(Tap tap);

  bool IsOpen() const;
  int QueuedBuffers() const;
  std::uint64_t PlayedFrames() const;  // since Open, silence included
  int Writes() const;                  // Write calls that succeeded since construction

 private:
  friend class LoopbackSoundDevices;
  // When the device was opened, in µs on the clock's time line; for the
  // loopback cable, from inside the Tap only.
  std::int64_t OpenUs() const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillon::platform::sim
