#pragma once
// The system's default playing device as a SoundOutput, on one RtAudio
// output stream that runs from Open to Close. RtAudio's callback reads from
// the buffer at the head of the queue (a looping buffer wraps its read
// position, so the loop has no seam) and plays silence when the queue is
// empty. Finished buffers reach OnDone from the hand-back thread, never
// from the callback (see buffer_handback.h). Threading: see SoundOutput.
#include <RtAudio.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/buffer_handback.h"
#include "platform/audio/buffer_queue.h"
#include "platform/sound_buffer_rules.h"
#include "platform/sound_output.h"

namespace quillon::platform::audio {

class SystemSoundOutput : public SoundOutput {
 public:
  explicit SystemSoundOutput(RtAudio::Api api);
  ~SystemSoundOutput() override;

  SoundResult Open(const PcmFormat& format, SoundOutputEvents& events) override;
  SoundResult Prepare(SoundBuffer& buffer) override;
  SoundResult Write(SoundBuffer& buffer) override;
  SoundResult Unprepare(SoundBuffer& buffer) override;
  SoundResult Reset() override;
  SoundResult Close() override;
  std::uint64_t Underflows() const override { return underflows_.load(std::memory_order_relaxed); }

 private:
  static int Callback(void* output, void* input, unsigned frames, double time,
                      RtAudioStreamStatus status, void* self);
  void Play(std::uint8_t* bytes, std::size_t count);
  void Finish(SoundBuffer& buffer);  // mutex_ held
  void Deliver(SoundBuffer& buffer);

  const RtAudio::Api api_;
  std::atomic<std::uint64_t> underflows_{0};
  std::mutex control_;  // serialises the calls that drive the stream
  std::unique_ptr<RtAudio> audio_;
  mutable std::mutex mutex_;  // everything below
  SoundBufferRules rules_{SoundDirection::Output};
  SoundOutputEvents* events_ = nullptr;
  PcmFormat format_;
  BufferQueue queue_;
  std::size_t readPosition_ = 0;  // in the head buffer, bytes
  std::uint32_t headPlays_ = 0;   // times the head buffer has played through
  BufferHandback handback_;       // last: its thread uses the members above
};

}  // namespace quillon::platform::audio
