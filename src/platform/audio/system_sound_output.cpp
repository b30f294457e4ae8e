/*
 * Plays to the default output on one stream that Open starts and only Close stops. RtAudio's
 * callback copies bytes from the head of the queue, repeats looping buffers, and zero-fills what
 * no buffer covers. Finish pushes completed buffers to the hand-back, whose thread calls Deliver
 * and so OnDone. control_ orders Open and Close; mutex_ guards the queue, read position and play
 * count shared with the callback.
 */
#include "platform/audio/system_sound_output.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/pcm_bytes.h"
#include "platform/audio/rtaudio_stream.h"

namespace quillon::platform::audio {
namespace {

// Frames per RtAudio callback: 20 ms, short enough that a written buffer
// starts soon, long enough to keep the callback rate low.
unsigned CallbackFrames(const PcmFormat& format) {
  // Example: 44100 Hz gives 882 frames; the 64-frame floor applies below 3200 Hz.
  return std::max(64u, static_cast<unsigned>(format.samplesPerSec / 50));
}

// How often a buffer plays: its loop count when it both begins and ends a
// loop, else once.
std::uint32_t Plays(const SoundBuffer& buffer) {
  constexpr std::uint32_t kLoop = kBufferBeginLoop | kBufferEndLoop;
  // Both loop flags must sit on the same buffer; otherwise it plays once whatever loops holds.
  if ((buffer.flags & kLoop) != kLoop) return 1;
  // A loops of 0 still plays once.
  return std::max<std::uint32_t>(buffer.loops, 1);
}

}  // namespace

SystemSoundOutput::SystemSoundOutput(RtAudio::Api api)
    : api_(api), handback_([this](SoundBuffer& buffer) { Deliver(buffer); }) {}

SystemSoundOutput::~SystemSoundOutput() {
  std::lock_guard control(control_);
  if (audio_) CloseStream(*audio_);
}

SoundResult SystemSoundOutput::Open(const PcmFormat& format, SoundOutputEvents& events) {
  std::lock_guard control(control_);
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckOpen(); r != SoundResult::NoError) return r;
    format_ = format;  // before the callback can run
    readPosition_ = 0;
    headPlays_ = 0;
  }
  underflows_.store(0, std::memory_order_relaxed);
  OpenedStream opened = OpenDefaultStream(api_, StreamDirection::Output, format,
                                          CallbackFrames(format), &Callback, this);
  if (opened.result != SoundResult::NoError) return opened.result;
  // A failed start closes the opened stream here, and the rules never record an open.
  const SoundResult started = StartStream(*opened.audio);
  if (started != SoundResult::NoError) {
    CloseStream(*opened.audio);
    return started;
  }
  std::lock_guard lock(mutex_);
  rules_.Opened(format);
  events_ = &events;
  audio_ = std::move(opened.audio);
  return SoundResult::NoError;
}

SoundResult SystemSoundOutput::Prepare(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  return rules_.Prepare(buffer);
}

SoundResult SystemSoundOutput::Write(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  if (const auto r = rules_.Queue(buffer); r != SoundResult::NoError) return r;
  queue_.Push(buffer);
  handback_.Reserve(queue_.Size());
  return SoundResult::NoError;
}

SoundResult SystemSoundOutput::Unprepare(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  return rules_.Unprepare(buffer);
}

SoundResult SystemSoundOutput::Reset() {
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckStartOrReset(); r != SoundResult::NoError) return r;
    // The stream keeps running: with the queue empty it plays silence, and
    // the callback can no longer reach the buffers handed back here.
    while (!queue_.Empty()) Finish(queue_.Front());
  }
  handback_.DeliverPending();
  return SoundResult::NoError;
}

SoundResult SystemSoundOutput::Close() {
  std::lock_guard control(control_);
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckClose(queue_.Size()); r != SoundResult::NoError) return r;
  }
  CloseStream(*audio_);
  audio_.reset();
  // Run once the stream is closed, so buffers its last callbacks finished are handed back before
  // events_ is cleared.
  handback_.DeliverPending();
  std::lock_guard lock(mutex_);
  rules_.Closed();
  events_ = nullptr;
  return SoundResult::NoError;
}

int SystemSoundOutput::Callback(void* output, void*, unsigned frames, double,
                                RtAudioStreamStatus status, void* self) {
  auto* device = static_cast<SystemSoundOutput*>(self);
  // Counted atomically so Underflows can read it without mutex_.
  if ((status & RTAUDIO_OUTPUT_UNDERFLOW) != 0)
    device->underflows_.fetch_add(1, std::memory_order_relaxed);
  if (output != nullptr) device->Play(static_cast<std::uint8_t*>(output), frames);
  return 0;
}

void SystemSoundOutput::Play(std::uint8_t* bytes, std::size_t frames) {
  std::lock_guard lock(mutex_);
  // Example: 882 frames of 16-bit stereo, blockAlign 4, are 3528 bytes.
  std::size_t count = frames * format_.blockAlign;
  while (count > 0 && !queue_.Empty()) {
    SoundBuffer& head = queue_.Front();
    // When the head runs out mid-block, the next buffer continues in the same block, so buffers
    // join without a gap.
    const std::size_t take = std::min<std::size_t>(head.length - readPosition_, count);
    CopyPcm(bytes, head.data + readPosition_, take, format_.bitsPerSample);
    readPosition_ += take;
    bytes += take;
    count -= take;
    if (readPosition_ == head.length) {
      readPosition_ = 0;
      // A zero-length buffer cannot loop: it would never yield a frame.
      if (head.length > 0 && head.loops == kLoopForever && Plays(head) == kLoopForever) continue;
      // Example: loops 3 with both loop flags: headPlays_ reaches 1, 2, then 3 and Finish runs. A
      // zero-length buffer finishes on its first pass.
      if (++headPlays_ >= Plays(head) || head.length == 0) Finish(head);
    }
  }
  // Signed silence: 0 in both RtAudio formats.
  std::memset(bytes, 0, count);
}

void SystemSoundOutput::Finish(SoundBuffer& buffer) {
  queue_.Pop();
  readPosition_ = 0;
  headPlays_ = 0;
  SoundBufferRules::MarkDone(buffer);
  handback_.Push(buffer);
}

void SystemSoundOutput::Deliver(SoundBuffer& buffer) {
  SoundOutputEvents* events;
  {
    std::lock_guard lock(mutex_);
    events = events_;
  }
  // Called outside mutex_, so an OnDone handler may call Write.
  if (events != nullptr) events->OnDone(buffer);
}

}  // namespace quillon::platform::audio
