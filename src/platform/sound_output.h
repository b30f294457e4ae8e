#pragma once
// SoundOutput: a device that plays PCM buffers in the order written, after
// the platform's wave-output family. A buffer with kBufferBeginLoop |
// kBufferEndLoop and loops = kLoopForever repeats seamlessly until Reset;
// with loops 1 it plays once. Each buffer that has finished is handed back
// through SoundOutputEvents::OnDone. Between buffers, and when nothing is
// queued, the device plays silence.
//
//   output.Open(format, events);
//   output.Prepare(b); output.Write(b);  // plays at once → OnDone(b) when finished
//   output.Reset();                      // stops; unfinished buffers → OnDone
//   output.Unprepare(b); output.Close();
//
// Every call is safe from any thread and returns at once. Every call but
// Open returns InvalidHandle when the device is not open. A buffer is queued
// from a successful Write until the device hands it back; the device knows
// it by kBufferInQueue, so the caller leaves the flags alone meanwhile.
// Every device keeps these rules through SoundBufferRules.
#include <cstdint>

#include "platform/pcm_format.h"
#include "platform/sound_buffer.h"
#include "platform/sound_result.h"

namespace quillon::platform {

// OnDone comes on a thread of the device (never the real-time audio
// callback itself, so a receiver may spend a while in it, synthesising the
// next second of a sweep), or on the thread that advances a simulated
// device's clock; one at a time, in the order the buffers were written.
// The receiver may Unprepare, Prepare and Write from inside OnDone.
class SoundOutputEvents {
 public:
  virtual ~SoundOutputEvents() = default;
  // buffer has kBufferDone set and kBufferInQueue cleared.
  virtual void OnDone(SoundBuffer& buffer) = 0;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Results: NoDriver, BadDeviceId, Allocated (busy, or open already),
  // BadFormat, NoMem, Sync.
  virtual SoundResult Open(const PcmFormat& format, SoundOutputEvents& events) = 0;
  // Sets kBufferPrepared.
  virtual SoundResult Prepare(SoundBuffer& buffer) = 0;
  // Queues the buffer behind those written before (sets kBufferInQueue,
  // clears kBufferDone); playing starts at once. Unprepared when not
  // prepared, StillPlaying when queued already, InvalidParam when it has a
  // length but no data (an empty buffer plays nothing and comes back).
  virtual SoundResult Write(SoundBuffer& buffer) = 0;
  // Clears kBufferPrepared. StillPlaying while the buffer is queued.
  virtual SoundResult Unprepare(SoundBuffer& buffer) = 0;
  // Stops playing at once; every buffer written and not finished is handed
  // back through OnDone, in order.
  virtual SoundResult Reset() = 0;
  // StillPlaying while buffers are queued.
  virtual SoundResult Close() = 0;
  // Times since Open the audio system reported that the device ran dry and
  // played silence in the signal; 0 where it cannot tell.
  virtual std::uint64_t Underflows() const { return 0; }
};

}  // namespace quillon::platform
