#pragma once
// The buffer rules every SoundInput and SoundOutput keeps, held once so that
// a simulated device cannot drift from the system one it stands for: which
// result each call returns for each state of the device and of the buffer,
// and how a call changes the buffer's kBufferPrepared, kBufferInQueue and
// kBufferDone flags. A device owns one, guards it with its own lock, and
// does its own part of a call (queueing the pointer, starting a stream,
// handing buffers back) only once the rule has answered NoError:
//
//   std::lock_guard lock(mutex_);
//   if (const auto r = rules_.Queue(buffer); r != SoundResult::NoError) return r;
//   queue_.Push(buffer);  // the buffer now carries kBufferInQueue
//
// A buffer counts as queued while it carries kBufferInQueue: Queue sets the
// flag, MarkDone clears it when the device hands the buffer back, and the
// caller leaves the flags alone in between.
#include <cstddef>
#include <cstdint>

#include "platform/pcm_format.h"
#include "platform/sound_buffer.h"
#include "platform/sound_result.h"

namespace quillon::platform {

enum class SoundDirection { Input, Output };

// Not synchronised: the device's lock guards it.
class SoundBufferRules {
 public:
  explicit SoundBufferRules(SoundDirection direction) : direction_(direction) {}

  bool IsOpen() const { return open_; }
  // Before Open does anything: Allocated while the device is open.
  SoundResult CheckOpen() const;
  // Open has succeeded for format; Close has succeeded.
  void Opened(const PcmFormat& format);
  void Closed();

  // Prepare: InvalidHandle when not open; else sets kBufferPrepared.
  SoundResult Prepare(SoundBuffer& buffer) const;
  // Unprepare: InvalidHandle when not open, StillPlaying while the buffer is
  // queued; else clears kBufferPrepared.
  SoundResult Unprepare(SoundBuffer& buffer) const;
  // Add or Write: InvalidHandle when not open, Unprepared when not
  // prepared, StillPlaying when queued already, InvalidParam for a buffer
  // with no data to hold (input: no room for one frame) or play. Else marks
  // it queued: sets kBufferInQueue and clears kBufferDone; an input buffer
  // also loses its gap flags and starts with nothing recorded.
  SoundResult Queue(SoundBuffer& buffer) const;
  // Start and Reset: InvalidHandle when not open.
  SoundResult CheckStartOrReset() const;
  // Close: InvalidHandle when not open, StillPlaying while the device still
  // holds queuedBuffers (> 0) buffers.
  SoundResult CheckClose(std::size_t queuedBuffers) const;

  // The device hands the buffer back (filled, played or Reset): sets
  // kBufferDone and clears kBufferInQueue.
  static void MarkDone(SoundBuffer& buffer);

 private:
  SoundDirection direction_;
  bool open_ = false;
  std::uint16_t blockAlign_ = 0;  // bytes of one frame in the open format
};

}  // namespace quillon::platform
