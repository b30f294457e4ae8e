#pragma once
// SoundInput: a device that records fixed-size blocks of PCM frames, after
// the platform's wave-input family. The caller queues empty buffers (Add);
// the device fills them in the order they were added, each completely,
// and hands each back through SoundInputEvents::OnData. Frames that arrive
// while no buffer is queued are lost, as on real hardware; so are those an
// overflowing device could not keep. Either way the buffer that takes the
// next frame carries kBufferGapBefore or kBufferGapWithin.
//
//   input.Open(format, events);        // → OnOpened
//   input.Prepare(b0); input.Add(b0);  // … for every buffer
//   input.Start();                     // → OnData(b0), OnData(b1), …
//   input.Reset();                     // queued buffers come back through OnData
//   input.Close();                     // → OnClosed
//
// Every call is safe from any thread (the capture engine re-queues buffers
// from its own thread) and returns at once. Every call but Open returns
// InvalidHandle when the device is not open. A buffer is queued from a
// successful Add until the device hands it back; the device knows it by
// kBufferInQueue, so the caller leaves the flags alone meanwhile. Every
// device keeps these rules through SoundBufferRules.
#include "platform/pcm_format.h"
#include "platform/sound_buffer.h"
#include "platform/sound_result.h"

namespace quillon::platform {

// The device's notifications. They come on a thread of the device (or the
// thread that advances a simulated device's clock), possibly from inside
// Open, Reset or Close, one at a time and in order; for one Open, OnOpened
// comes first and OnClosed last. A receiver hands them on quickly (the
// capture engine queues them for its own thread) and never calls back into
// the device from inside them.
class SoundInputEvents {
 public:
  virtual ~SoundInputEvents() = default;
  virtual void OnOpened() = 0;
  // buffer is done (kBufferDone set, kBufferInQueue cleared) and holds
  // bytesRecorded bytes: its length while recording, fewer after Reset.
  virtual void OnData(SoundBuffer& buffer) = 0;
  virtual void OnClosed() = 0;
};

class SoundInput {
 public:
  virtual ~SoundInput() = default;

  // Opens the device for format; nothing is recorded before Start. Results:
  // NoDriver (no device or server), BadDeviceId, Allocated (busy, or open
  // already), BadFormat (the device refuses the format), NoMem.
  virtual SoundResult Open(const PcmFormat& format, SoundInputEvents& events) = 0;
  // Sets kBufferPrepared.
  virtual SoundResult Prepare(SoundBuffer& buffer) = 0;
  // Clears kBufferPrepared. StillPlaying while the buffer is queued.
  virtual SoundResult Unprepare(SoundBuffer& buffer) = 0;
  // Queues the buffer behind those added before: sets kBufferInQueue,
  // clears kBufferDone and the gap flags, bytesRecorded becomes 0.
  // Unprepared when not prepared, StillPlaying when queued already,
  // InvalidParam when it has no data or no room for one frame.
  virtual SoundResult Add(SoundBuffer& buffer) = 0;
  // Starts recording into the queued buffers.
  virtual SoundResult Start() = 0;
  // Stops recording and hands back every queued buffer, in order, as done.
  virtual SoundResult Reset() = 0;
  // Closes the device; StillPlaying while buffers are queued. OnClosed follows.
  virtual SoundResult Close() = 0;
};

}  // namespace quillon::platform
