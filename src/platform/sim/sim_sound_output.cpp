/*
 * Simulates an output device that plays written buffers at the format's rate. Each clock tick
 * works out how many frames should have played since Open and advances through the queue of
 * written buffers to match, passing each played stretch to the tap, or silence when the queue is
 * empty. A buffer that finishes is marked done under the mutex, and its OnDone is pushed onto an
 * event queue that is delivered only after the mutex is released. Open starts the clock with Tick
 * as its callback and Close stops it; SoundFailures lets a test make any call fail before it does
 * any work.
 */
#include "platform/sim/sim_sound_output.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/sim/device_clock.h"
#include "platform/sim/event_queue.h"
#include "platform/sim/sim_format.h"
#include "platform/sound_buffer_rules.h"

namespace quillon::platform::sim {
namespace {

// One buffer has the loop flags on itself: loops counts its plays. A loop
// over several buffers is not simulated; such buffers play once each.
bool LoopsForever(const SoundBuffer& b) {
  // Both loop flags and kLoopForever are needed: a buffer with only one loop flag plays once,
  // whatever its loops value.
  return (b.flags & (kBufferBeginLoop | kBufferEndLoop)) == (kBufferBeginLoop | kBufferEndLoop) &&
         b.loops == kLoopForever;
}

std::uint32_t Plays(const SoundBuffer& b) {
  const bool looped =
      (b.flags & (kBufferBeginLoop | kBufferEndLoop)) == (kBufferBeginLoop | kBufferEndLoop);
  // Loops 0 counts as one play. For example, loops 3 with both flags gives 3 plays; without both
  // flags the result is 1 for any loops value.
  return looped ? std::max<std::uint32_t>(b.loops, 1) : 1;
}

}  // namespace

struct SimSoundOutput::Impl {
  explicit Impl(SimSoundOutput* self, Scheduler* virtualClock) : clock(virtualClock, self) {}

  void Tick();
  void PlaySilence(std::uint64_t frames);
  // With mutex held: the head buffer leaves as done.
  void Finish();

  SoundFailures failures;
  EventQueue events;
  DeviceClock clock;

  mutable std::mutex mutex;
  SoundBufferRules rules{SoundDirection::Output};
  PcmFormat format;
  SoundOutputEvents* receiver = nullptr;
  Tap tap;
  std::deque<SoundBuffer*> queue;
  std::uint32_t headFrame = 0;  // next frame of the head buffer to play
  std::uint32_t headPlays = 0;  // plays of the head buffer completed
  std::uint64_t played = 0;     // frames since Open, silence included
  int writes = 0;
  std::uint64_t underflows = 0;  // since Open
  std::vector<std::uint8_t> silence;
};

// Resetting headFrame and headPlays makes the next buffer start at frame 0. The lambda captures
// the receiver and the buffer pointer at push time, so the later delivery does not read the queue.
void SimSoundOutput::Impl::Finish() {
  SoundBuffer* b = queue.front();
  queue.pop_front();
  headFrame = 0;
  headPlays = 0;
  SoundBufferRules::MarkDone(*b);
  events.Push([r = receiver, b] { r->OnDone(*b); });
}

void SimSoundOutput::Impl::PlaySilence(std::uint64_t frames) {
  if (tap) {
    // A tenth of a second plus one frame, for example 4411 frames at 44100 Hz; the silence vector
    // is reused for each chunk.
    const std::size_t chunk = std::size_t{format.samplesPerSec} / 10 + 1;
    // 8-bit PCM samples are unsigned, so their midpoint of 128 is silence; wider samples are
    // signed, so silence is 0.
    silence.assign(chunk * format.blockAlign, format.bitsPerSample <= 8 ? 128 : 0);
    for (std::uint64_t done = 0; done < frames;) {
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, frames - done));
      tap(std::span<const std::uint8_t>(silence.data(), n * format.blockAlign), format,
          played + done);
      done += n;
    }
  }
  // played advances even with no tap, so time keeps moving through gaps between buffers.
  played += frames;
}

void SimSoundOutput::Impl::Tick() {
  {
    std::lock_guard lock(mutex);
    if (!rules.IsOpen()) return;
    // The loop below brings played up to due, taking frames from the head buffer first and filling
    // with silence once the queue is empty.
    const std::uint64_t due = clock.FramesDue(format.samplesPerSec);
    while (played < due) {
      if (queue.empty()) {
        // An empty queue fills the whole shortfall with silence, so a buffer written later starts
        // at the current clock position rather than catching up.
        PlaySilence(due - played);
        break;
      }
      SoundBuffer& b = *queue.front();
      const std::uint32_t frames = b.length / format.blockAlign;
      // A zero-length buffer is finished at once without using any time, and the loop moves on to
      // the next buffer.
      if (frames == 0) {
        Finish();
        continue;
      }
      // The take is bounded by the frames left in the head buffer and the frames still due. For
      // example, with 1000 frames, headFrame 600 and 250 frames due, take is 250 and headFrame
      // ends at 850.
      const auto take =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(frames - headFrame, due - played));
      if (tap) {
        tap(std::span<const std::uint8_t>(b.data + std::size_t{headFrame} * format.blockAlign,
                                          std::size_t{take} * format.blockAlign),
            format, played);
      }
      headFrame += take;
      played += take;
      if (headFrame == frames) {
        headFrame = 0;
        ++headPlays;
        // A looping buffer wraps to frame 0 within the same tick; one that loops forever leaves
        // only through Reset.
        if (!LoopsForever(b) && headPlays >= Plays(b)) Finish();
      }
    }
  }
  // Delivery happens outside the lock, so a receiver can Write or Prepare from inside OnDone
  // without deadlocking on the mutex.
  events.Deliver();
}

SimSoundOutput::SimSoundOutput(Scheduler* virtualClock)
    : impl_(std::make_unique<Impl>(this, virtualClock)) {}

// Stopping the clock here means no Tick can run on the destroyed Impl.
SimSoundOutput::~SimSoundOutput() { impl_->clock.Stop(); }

SoundResult SimSoundOutput::Open(const PcmFormat& format, SoundOutputEvents& events) {
  // A planned failure returns before the lock is taken and before any state changes.
  if (const auto r = impl_->failures.Check(SoundStep::Open); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    if (const auto r = impl_->rules.CheckOpen(); r != SoundResult::NoError) return r;
    if (!IsPlayableFormat(format)) return SoundResult::BadFormat;
    impl_->rules.Opened(format);
    impl_->format = format;
    impl_->receiver = &events;
    // These counters restart on each Open; writes keeps counting across Opens.
    impl_->played = 0;
    impl_->underflows = 0;
    impl_->headFrame = 0;
    impl_->headPlays = 0;
  }
  // The clock starts outside the lock because Tick takes the mutex itself; the raw Impl pointer
  // stays valid because Close and the destructor stop the clock.
  impl_->clock.Start([impl = impl_.get()] { impl->Tick(); });
  return SoundResult::NoError;
}

SoundResult SimSoundOutput::Prepare(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Prepare); r != SoundResult::NoError) return r;
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.Prepare(buffer);
}

SoundResult SimSoundOutput::Write(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Write); r != SoundResult::NoError) return r;
  std::lock_guard lock(impl_->mutex);
  if (const auto r = impl_->rules.Queue(buffer); r != SoundResult::NoError) return r;
  // Only the pointer is queued; the caller's memory must stay valid until OnDone.
  impl_->queue.push_back(&buffer);
  ++impl_->writes;
  return SoundResult::NoError;
}

SoundResult SimSoundOutput::Unprepare(SoundBuffer& buffer) {
  if (const auto r = impl_->failures.Check(SoundStep::Unprepare); r != SoundResult::NoError) {
    return r;
  }
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.Unprepare(buffer);
}

SoundResult SimSoundOutput::Reset() {
  if (const auto r = impl_->failures.Check(SoundStep::Reset); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    // Every queued buffer, including one looping forever or one partly played, is finished in
    // order, and its playing position is dropped.
    if (const auto r = impl_->rules.CheckStartOrReset(); r != SoundResult::NoError) return r;
    while (!impl_->queue.empty()) impl_->Finish();
  }
  impl_->events.Deliver();
  return SoundResult::NoError;
}

SoundResult SimSoundOutput::Close() {
  if (const auto r = impl_->failures.Check(SoundStep::Close); r != SoundResult::NoError) return r;
  {
    std::lock_guard lock(impl_->mutex);
    // Close is refused with StillPlaying while any buffer is still queued.
    if (const auto r = impl_->rules.CheckClose(impl_->queue.size()); r != SoundResult::NoError) {
      return r;
    }
    impl_->rules.Closed();
    impl_->receiver = nullptr;
  }
  // The clock is stopped outside the lock, so a Tick waiting on the mutex can finish first.
  impl_->clock.Stop();
  return SoundResult::NoError;
}

void SimSoundOutput::FailAt(SoundStep step, SoundResult result, int skip) {
  impl_->failures.FailAt(step, result, skip);
}

// Only the counter changes; the frames played and the queue are left as they are.
void SimSoundOutput::ReportUnderflow() {
  std::lock_guard lock(impl_->mutex);
  ++impl_->underflows;
}

std::uint64_t SimSoundOutput::Underflows() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->underflows;
}

void SimSoundOutput::SetAfterEvent(std::function<void()> hook) {
  impl_->events.SetAfterEvent(std::move(hook));
}

void SimSoundOutput::SetTap(Tap tap) {
  std::lock_guard lock(impl_->mutex);
  impl_->tap = std::move(tap);
}

bool SimSoundOutput::IsOpen() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->rules.IsOpen();
}

int SimSoundOutput::QueuedBuffers() const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(impl_->queue.size());
}

std::uint64_t SimSoundOutput::PlayedFrames() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->played;
}

int SimSoundOutput::Writes() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->writes;
}

std::int64_t SimSoundOutput::OpenUs() const { return impl_->clock.OriginUs(); }

}  // namespace quillon::platform::sim
