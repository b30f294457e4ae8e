#pragma once
// One RtAudio stream on the default input or output device, in the
// program's PCM format (1 or 2 channels, interleaved; 8-bit samples travel
// as RTAUDIO_SINT8, see pcm_bytes.h). Every RtAudio failure, thrown or
// reported, comes back as a SoundResult: nothing here throws.
#include <RtAudio.h>

#include <memory>
#include <mutex>

#include "platform/pcm_format.h"
#include "platform/sound_result.h"

namespace quillon::platform::audio {

// RtAudio's PulseAudio device probing keeps process-wide state, so two
// threads that list devices or open streams at once can hang each other.
// Every such call in this library holds this lock.
std::mutex& RtAudioProbeLock();

enum class StreamDirection { Input, Output };

// Callbacks' worth of audio the sound server keeps for a stream.
inline constexpr unsigned kOutputServerBuffers = 10;
inline constexpr unsigned kInputServerBuffers = 40;

struct OpenedStream {
  std::unique_ptr<RtAudio> audio;  // null unless result is NoError
  SoundResult result = SoundResult::Error;
};

// Opens (does not start) a stream that calls callback(user) with
// framesPerCallback frames at a time.
OpenedStream OpenDefaultStream(RtAudio::Api api, StreamDirection direction, const PcmFormat& format,
                               unsigned framesPerCallback, RtAudioCallback callback, void* user);

SoundResult StartStream(RtAudio& audio);
// Stops at once, dropping what is still buffered.
void AbortStream(RtAudio& audio);
// Stops (letting what is buffered play out when drain) and closes.
void CloseStream(RtAudio& audio, bool drain = false);

}  // namespace quillon::platform::audio
