/*
 * Simulates a recording device. A DeviceClock ticks, and each Tick works out how many frames are
 * due since Start, fills queued buffers from the SignalSource and hands each full buffer back
 * through an EventQueue. Impl keeps the shared state under one mutex. Events are pushed while
 * locked and delivered after the lock is released, so receivers can call back into the device.
 * SoundBufferRules checks the order of calls, and injected FailAt failures are checked ahead of
 * it. Frames due while no buffer is queued, or asked for by LoseFrames, count as dropped and mark
 * a gap on the next buffer.
 */
#include "platform/sim/sim_sound_input.h"

#include <deque>
#include <mutex>
#include <span>

#include "platform/sim/device_clock.h"
#include "platform/sim/event_queue.h"
#include "platform/sim/sim_format.h"
#include "platform/sound_buffer_rules.h"

namespace quillon::platform::sim {

struct SimSoundInput::Impl {
  Impl(SimSoundInput* self, SignalSource& source, Scheduler* virtualClock)
      : source(source), clock(virtualClock, self) {}

  void Tick();
  // With mutex held: the queued buffers leave as done, in order.
  void HandBackQueued();

  SignalSource& source;
  SoundFailures failures;
  EventQueue events;
  DeviceClock clock;

  mutable std::mutex mutex;
  SoundBufferRules rules{SoundDirection::Input};
  bool started = false;
  PcmFormat format;
  SoundInputEvents* receiver = nullptr;
  std::deque<SoundBuffer*> queue;
  std::uint64_t captured = 0;  // frames since Start, recorded or dropped
  std::uint64_t dropped = 0;
  std::uint64_t toLose = 0;  // frames LoseFrames asked for, still to go
  bool framesLost = false;   // since the last frame that went into a buffer
};

// Each buffer is handed back the moment it is full, before the next one
// fills: a tick may cover more frames than the queue holds, and the
// receiver re-queues buffers from inside its events, as it would between
// the interrupts of a real device.
void SimSoundInput::Impl::Tick() {
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (!started) return;
      // FramesDue gives the total frames since Start at the format's rate, and the loop brings
      // captured up to it.
      const std::uint64_t due = clock.FramesDue(format.samplesPerSec);
      bool filled = false;
      while (captured < due && !filled) {
        const std::uint64_t lost =
            queue.empty() ? due - captured : std::min(toLose, due - captured);
        if (lost > 0) {
          // toLose only drains while buffers are queued, so frames lost for lack of buffers do not
          // use up a LoseFrames request.
          if (!queue.empty()) toLose -= lost;
          dropped += lost;
          captured += lost;
          framesLost = true;
          continue;
        }
        SoundBuffer& b = *queue.front();
        if (framesLost) {
          // If the buffer is still empty, the gap came before its first frame; otherwise it came
          // inside it.
          b.flags |= b.bytesRecorded == 0 ? kBufferGapBefore : kBufferGapWithin;
          framesLost = false;
        }
        // Room is counted in whole frames: a length of 1000 with 4-byte blocks and 400 bytes
        // recorded gives 150.
        const std::uint32_t room = (b.length - b.bytesRecorded) / format.blockAlign;
        const auto take = static_cast<std::uint32_t>(std::min<std::uint64_t>(room, due - captured));
        source.Fill(captured, format,
                    std::span(b.data + b.bytesRecorded, std::size_t{take} * format.blockAlign));
        b.bytesRecorded += take * format.blockAlign;
        captured += take;
        // A buffer is done once another whole frame would not fit, so a length that is not a
        // multiple of blockAlign leaves its tail unused.
        if (b.bytesRecorded + format.blockAlign > b.length) {
          SoundBufferRules::MarkDone(b);
          queue.pop_front();
          events.Push([r = receiver, &b] { r->OnData(b); });
          filled = true;
        }
      }
      // When no buffer filled, every due frame has been recorded or dropped. After a fill, the
      // events go out and due is recomputed, as the receiver may have re-queued buffers.
      if (!filled) break;
    }
    events.Deliver();
  }
  events.Deliver();
}

void SimSoundInput::Impl::HandBackQueued() {
  // Every queued buffer goes back as done, in queue order, with whatever bytesRecorded it had.
  for (SoundBuffer* b : queue) {
    SoundBufferRules::MarkDone(*b);
    events.Push([r = receiver, b] { r->OnData(*b); });
  }
  queue.clear();
}

SimSoundInput::SimSoundInput(SignalSource& source, Scheduler* virtualClock)
    : impl_(std::make_unique<Impl>(this, source, virtualClock)) {}

// Stops the clock before impl_, which the tick callback points into, is destroyed.
SimSoundInput::~SimSoundInput() { impl_->clock.Stop(); }

SoundResult SimSoundInput::Open(const PcmFormat& format, SoundInputEvents& events) {
  // Each public call checks for an injected failure first, so a FailAt result returns before the
  // rules or state change.
  if (const auto r = impl_->failures.Check(SoundStep::Open); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    if (const auto r = impl_->rules.CheckOpen(); r != SoundResult::NoError) return r;
    if (!IsPlayableFormat(format)) return SoundResult::BadFormat;
    impl_->rules.Opened(format);
    // Open clears dropped, while Start is what resets captured and the gap flag.
    impl_->started = false;
    impl_->format = format;
    impl_->receiver = &events;
    impl_->dropped = 0;
    // OnOpened is delivered after the lock is released, before Open returns.
    impl_->events.Push([r = &events] { r->OnOpened(); });
  }
  impl_->events.Deliver();
  return SoundResult::NoError;
}

SoundResult SimSoundInput::Prepare(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Prepare); r != SoundResult::NoError) return r;
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.Prepare(buffer);
}

SoundResult SimSoundInput::Unprepare(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Unprepare); r != SoundResult::NoError) {
    return r;
  }
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.Unprepare(buffer);
}

SoundResult SimSoundInput::Add(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Add); r != SoundResult::NoError) return r;
  std::lock_guard lock(impl_->mutex);
  if (const auto r = impl_->rules.Queue(buffer); r != SoundResult::NoError) return r;
  impl_->queue.push_back(&buffer);
  return SoundResult::NoError;
}

SoundResult SimSoundInput::Start() {
  if (const auto r = impl_->failures.Check(SoundStep::Start); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    if (const auto r = impl_->rules.CheckStartOrReset(); r != SoundResult::NoError) return r;
    // A second Start while running does nothing and keeps the clock and frame count.
    if (impl_->started) return SoundResult::NoError;
    impl_->started = true;
    impl_->captured = 0;
    impl_->framesLost = false;
  }
  // The tick callback holds a raw Impl pointer, which is why the destructor stops the clock first.
  impl_->clock.Start([impl = impl_.get()] { impl->Tick(); });
  return SoundResult::NoError;
}

SoundResult SimSoundInput::Reset() {
  if (const auto r = impl_->failures.Check(SoundStep::Reset); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    if (const auto r = impl_->rules.CheckStartOrReset(); r != SoundResult::NoError) return r;
    // started is cleared under the lock, so a tick that takes the lock afterwards returns without
    // filling.
    impl_->started = false;
    impl_->HandBackQueued();
  }
  impl_->clock.Stop();
  impl_->events.Deliver();
  return SoundResult::NoError;
}

SoundResult SimSoundInput::Close() {
  if (const auto r = impl_->failures.Check(SoundStep::Close); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    // Unlike Reset, Close hands no queued buffers back; the rules judge by the queued count.
    if (const auto r = impl_->rules.CheckClose(impl_->queue.size()); r != SoundResult::NoError) {
      return r;
    }
    impl_->rules.Closed();
    impl_->started = false;
    // The receiver is captured before it is cleared, so OnClosed still reaches it.
    impl_->events.Push([r = impl_->receiver] { r->OnClosed(); });
    impl_->receiver = nullptr;
  }
  impl_->clock.Stop();
  impl_->events.Deliver();
  return SoundResult::NoError;
}

void SimSoundInput::FailAt(SoundStep step, SoundResult result, int skip) {
  impl_->failures.FailAt(step, result, skip);
}

// Requests add up: two calls of 10 drop the next 20 frames that would have gone into buffers.
void SimSoundInput::LoseFrames(std::uint32_t frames) {
  std::lock_guard lock(impl_->mutex);
  impl_->toLose += frames;
}

void SimSoundInput::SetAfterEvent(std::function<void()> hook) {
  impl_->events.SetAfterEvent(std::move(hook));
}

bool SimSoundInput::IsOpen() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.IsOpen();
}

int SimSoundInput::QueuedBuffers() const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(impl_->queue.size());
}

std::uint64_t SimSoundInput::DroppedFrames() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->dropped;
}

// The loopback cable reads this through the callback it is given.
std::int64_t SimSoundInput::StartUs() const { return impl_->clock.OriginUs(); }

}  // namespace quillon::platform::sim
