#include "platform/audio/rtaudio_stream.h"

#include <new>
#include <string>

#include "platform/audio/rtaudio_api.h"

namespace quillon::platform::audio {
namespace {

// RtAudio reports a stream's failures to this callback instead of throwing,
// once it has one; a failure on its own audio thread would otherwise end
// the program. The last failure of the calling thread is kept for Open.
struct LastError {
  bool set = false;
  RtAudioError::Type type = RtAudioError::UNSPECIFIED;
  std::string text;
};
thread_local LastError lastError;

void RecordError(RtAudioError::Type type, const std::string& text) {
  if (type == RtAudioError::WARNING || type == RtAudioError::DEBUG_WARNING) return;
  lastError.set = true;
  lastError.type = type;
  lastError.text = text;
}

bool ValidFormat(const PcmFormat& format) {
  return format.formatTag == 1 && (format.channels == 1 || format.channels == 2) &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSec > 0;
}

}  // namespace

std::mutex& RtAudioProbeLock() {
  static std::mutex lock;
  return lock;
}

OpenedStream OpenDefaultStream(RtAudio::Api api, StreamDirection direction, const PcmFormat& format,
                               unsigned framesPerCallback, RtAudioCallback callback, void* user) {
  OpenedStream opened;
  if (!ValidFormat(format)) {
    opened.result = SoundResult::BadFormat;
    return opened;
  }
  const bool input = direction == StreamDirection::Input;
  std::lock_guard probing(RtAudioProbeLock());
  try {
    auto audio = std::make_unique<RtAudio>(api);
    audio->showWarnings(false);
    if (audio->getDeviceCount() == 0) {
      opened.result = SoundResult::NoDriver;
      return opened;
    }
    const unsigned device =
        input ? audio->getDefaultInputDevice() : audio->getDefaultOutputDevice();
    const RtAudio::DeviceInfo info = audio->getDeviceInfo(device);
    if (!info.probed) {
      // RtAudio cannot probe a device that another program holds.
      opened.result = SoundResult::Allocated;
      return opened;
    }
    const unsigned available = input ? info.inputChannels : info.outputChannels;
    if (available == 0) {
      opened.result = SoundResult::NoDriver;
      return opened;
    }
    if (format.channels > available) {
      opened.result = SoundResult::BadFormat;
      return opened;
    }
    RtAudio::StreamParameters parameters;
    parameters.deviceId = device;
    parameters.nChannels = format.channels;
    RtAudio::StreamOptions options;
    options.streamName = "Quillon";
    // What the server holds for the stream, in callbacks. The output is the
    // measurement's stimulus: ten 20 ms callbacks ride out the scheduling
    // delays of a loaded machine, where four left stretches of silence in
    // the signal; the price is that a stop is heard up to 200 ms late. The
    // input may lag 400 ms behind before the server drops what it recorded;
    // what it hands over comes no later for that.
    options.numberOfBuffers = input ? kInputServerBuffers : kOutputServerBuffers;
    unsigned frames = framesPerCallback;
    const RtAudioFormat sampleFormat = format.bitsPerSample <= 8 ? RTAUDIO_SINT8 : RTAUDIO_SINT16;
    lastError = {};
    audio->openStream(input ? nullptr : &parameters, input ? &parameters : nullptr, sampleFormat,
                      format.samplesPerSec, &frames, callback, user, &options, RecordError);
    if (!audio->isStreamOpen()) {
      opened.result = lastError.set ? SoundResultForRtAudioError(lastError.type, lastError.text)
                                    : SoundResult::Error;
      return opened;
    }
    opened.audio = std::move(audio);
    opened.result = SoundResult::NoError;
  } catch (const RtAudioError& error) {
    opened.result = SoundResultForRtAudioError(error.getType(), error.getMessage());
  } catch (const std::bad_alloc&) {
    opened.result = SoundResult::NoMem;
  }
  return opened;
}

SoundResult StartStream(RtAudio& audio) {
  try {
    lastError = {};
    if (!audio.isStreamRunning()) audio.startStream();
    if (lastError.set) return SoundResultForRtAudioError(lastError.type, lastError.text);
    return SoundResult::NoError;
  } catch (const RtAudioError& error) {
    return SoundResultForRtAudioError(error.getType(), error.getMessage());
  }
}

void AbortStream(RtAudio& audio) {
  try {
    if (audio.isStreamRunning()) audio.abortStream();
  } catch (const RtAudioError&) {
  }
}

void CloseStream(RtAudio& audio, bool drain) {
  try {
    if (audio.isStreamRunning()) {
      if (drain) {
        audio.stopStream();
      } else {
        audio.abortStream();
      }
    }
    if (audio.isStreamOpen()) audio.closeStream();
  } catch (const RtAudioError&) {
  }
}

}  // namespace quillon::platform::audio
