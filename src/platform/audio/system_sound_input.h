#pragma once
// The system's default recording device as a SoundInput, on one RtAudio
// input stream. RtAudio's callback fills the buffer at the head of the
// queue, whatever the callback's own block size; a buffer is handed back
// the moment it holds exactly its length (see buffer_handback.h for the
// thread that delivers OnData). Frames lost before a buffer's frames, to an
// overflow the audio system reports or for want of a queued buffer, mark it
// with a gap flag. Threading: see SoundInput.
#include <RtAudio.h>

#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/audio/buffer_handback.h"
#include "platform/audio/buffer_queue.h"
#include "platform/sound_buffer_rules.h"
#include "platform/sound_input.h"

namespace quillon::platform::audio {

class SystemSoundInput : public SoundInput {
 public:
  explicit SystemSoundInput(RtAudio::Api api);
  ~SystemSoundInput() override;

  SoundResult Open(const PcmFormat& format, SoundInputEvents& events) override;
  SoundResult Prepare(SoundBuffer& buffer) override;
  SoundResult Unprepare(SoundBuffer& buffer) override;
  SoundResult Add(SoundBuffer& buffer) override;
  SoundResult Start() override;
  SoundResult Reset() override;
  SoundResult Close() override;

 private:
  static int Callback(void* output, void* input, unsigned frames, double time,
                      RtAudioStreamStatus status, void* self);
  void Capture(const std::uint8_t* bytes, std::size_t count, bool overflowBefore);
  void Deliver(SoundBuffer& buffer);

  const RtAudio::Api api_;
  std::mutex control_;  // serialises the calls that drive the stream
  std::unique_ptr<RtAudio> audio_;
  mutable std::mutex mutex_;  // everything below
  SoundBufferRules rules_{SoundDirection::Input};
  SoundInputEvents* events_ = nullptr;
  PcmFormat format_;
  BufferQueue queue_;
  std::size_t headFilled_ = 0;  // bytes of the head buffer filled so far
  bool framesLost_ = false;     // since the last frame that went into a buffer
  BufferHandback handback_;     // last: its thread uses the members above
};

}  // namespace quillon::platform::audio
