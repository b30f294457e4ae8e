/*
 * Records from the default input: RtAudio's callback copies captured bytes into the queued buffers
 * in order, filling the head across as many callbacks as needed. Full buffers, and on Reset
 * whatever is queued, are marked done and pushed to the hand-back, whose thread calls Deliver and
 * so OnData. control_ orders Open, Start, Reset and Close; mutex_ guards the queue and fill state
 * shared with the callback. Open only opens the stream; Start starts it.
 */
#include "platform/audio/system_sound_input.h"

#include <algorithm>

#include "platform/audio/pcm_bytes.h"
#include "platform/audio/rtaudio_stream.h"

namespace quillon::platform::audio {
namespace {

// Frames per RtAudio callback: 10 ms, independent of the buffers' length.
unsigned CallbackFrames(const PcmFormat& format) {
  // Example: 44100 Hz gives 441 frames; the 32-frame floor applies below 3200 Hz.
  return std::max(32u, static_cast<unsigned>(format.samplesPerSec / 100));
}

void MarkDone(SoundBuffer& buffer, std::uint32_t bytes) {
  buffer.bytesRecorded = bytes;
  SoundBufferRules::MarkDone(buffer);
}

}  // namespace

SystemSoundInput::SystemSoundInput(RtAudio::Api api)
    : api_(api), handback_([this](SoundBuffer& buffer) { Deliver(buffer); }) {}

SystemSoundInput::~SystemSoundInput() {
  std::lock_guard control(control_);
  if (audio_) CloseStream(*audio_);
}

SoundResult SystemSoundInput::Open(const PcmFormat& format, SoundInputEvents& events) {
  std::lock_guard control(control_);
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckOpen(); r != SoundResult::NoError) return r;
  }
  OpenedStream opened = OpenDefaultStream(api_, StreamDirection::Input, format,
                                          CallbackFrames(format), &Callback, this);
  if (opened.result != SoundResult::NoError) return opened.result;
  {
    std::lock_guard lock(mutex_);
    rules_.Opened(format);
    events_ = &events;
    format_ = format;
    headFilled_ = 0;
    framesLost_ = false;
  }
  audio_ = std::move(opened.audio);
  handback_.DeliverEvent([&events] { events.OnOpened(); });
  return SoundResult::NoError;
}

SoundResult SystemSoundInput::Prepare(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  return rules_.Prepare(buffer);
}

SoundResult SystemSoundInput::Unprepare(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  return rules_.Unprepare(buffer);
}

SoundResult SystemSoundInput::Add(SoundBuffer& buffer) {
  std::lock_guard lock(mutex_);
  if (const auto r = rules_.Queue(buffer); r != SoundResult::NoError) return r;
  queue_.Push(buffer);
  handback_.Reserve(queue_.Size());
  return SoundResult::NoError;
}

SoundResult SystemSoundInput::Start() {
  std::lock_guard control(control_);
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckStartOrReset(); r != SoundResult::NoError) return r;
  }
  // StartStream skips a running stream, so a repeated Start returns NoError.
  return StartStream(*audio_);
}

SoundResult SystemSoundInput::Reset() {
  std::lock_guard control(control_);
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckStartOrReset(); r != SoundResult::NoError) return r;
  }
  // Not under mutex_: stopping waits for a callback that may be waiting for it.
  AbortStream(*audio_);
  {
    std::lock_guard lock(mutex_);
    // Only the head can be partly filled: it reports headFilled_ bytes, every later buffer zero.
    // Example: a 4000-byte head holding 1200 reports 1200.
    std::size_t filled = headFilled_;
    while (!queue_.Empty()) {
      SoundBuffer& buffer = queue_.Pop();
      MarkDone(buffer, static_cast<std::uint32_t>(filled));
      filled = 0;
      handback_.Push(buffer);
    }
    headFilled_ = 0;
    framesLost_ = false;
  }
  // Called with mutex_ released, since Deliver locks mutex_ to read events_.
  handback_.DeliverPending();
  return SoundResult::NoError;
}

SoundResult SystemSoundInput::Close() {
  std::lock_guard control(control_);
  SoundInputEvents* events = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (const auto r = rules_.CheckClose(queue_.Size()); r != SoundResult::NoError) return r;
    events = events_;
  }
  // The stream is closed before OnClosed is delivered, so no callback follows it.
  CloseStream(*audio_);
  audio_.reset();
  handback_.DeliverEvent([events] { events->OnClosed(); });
  std::lock_guard lock(mutex_);
  rules_.Closed();
  events_ = nullptr;
  return SoundResult::NoError;
}

int SystemSoundInput::Callback(void*, void* input, unsigned frames, double,
                               RtAudioStreamStatus status, void* self) {
  // Read under the lock, then released, because Capture takes mutex_ itself.
  auto* device = static_cast<SystemSoundInput*>(self);
  if (input != nullptr) {
    std::size_t blockAlign;
    {
      std::lock_guard lock(device->mutex_);
      blockAlign = device->format_.blockAlign;
    }
    // Example: 441 frames of 16-bit stereo, blockAlign 4, give 1764 bytes.
    device->Capture(static_cast<const std::uint8_t*>(input), frames * blockAlign,
                    (status & RTAUDIO_INPUT_OVERFLOW) != 0);
  }
  return 0;
}

void SystemSoundInput::Capture(const std::uint8_t* bytes, std::size_t count, bool overflowBefore) {
  std::lock_guard lock(mutex_);
  // Sticky: a loss while no buffer is queued marks whichever buffer next receives frames.
  framesLost_ = framesLost_ || overflowBefore;
  while (count > 0 && !queue_.Empty()) {
    SoundBuffer& head = queue_.Front();
    if (framesLost_) {
      // A loss before the head's first byte is a gap before it; after some bytes, a gap within it.
      head.flags |= headFilled_ == 0 ? kBufferGapBefore : kBufferGapWithin;
      framesLost_ = false;
    }
    // One callback may finish a buffer and start the next: 1764 bytes with 1000 left in the head
    // put 764 into the next.
    const std::size_t take = std::min<std::size_t>(head.length - headFilled_, count);
    CopyPcm(head.data + headFilled_, bytes, take, format_.bitsPerSample);
    headFilled_ += take;
    bytes += take;
    count -= take;
    if (headFilled_ == head.length) {
      queue_.Pop();
      MarkDone(head, head.length);
      headFilled_ = 0;
      handback_.Push(head);
    }
  }
  // Whatever is left had no buffer to go into: lost, as on real hardware.
  if (count > 0) framesLost_ = true;
}

void SystemSoundInput::Deliver(SoundBuffer& buffer) {
  SoundInputEvents* events;
  {
    std::lock_guard lock(mutex_);
    events = events_;
  }
  // Called outside mutex_, so an OnData handler may call Add.
  if (events != nullptr) events->OnData(buffer);
}

}  // namespace quillon::platform::audio
