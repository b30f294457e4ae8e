/*
 * Chooses RtAudio's API by asking whether a PulseAudio server answers, and maps RtAudio failures
 * onto sound results: first by error type, then, for types that say little, by words in the
 * message.
 */
#include "platform/audio/rtaudio_api.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "platform/audio/pulse_server.h"

namespace quillon::platform::audio {
namespace {

// Only text is lowered, so word must already be lower case, as every caller here passes it.
bool Mentions(std::string_view text, std::string_view word) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(word) != std::string::npos;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

RtAudio::Api ChooseRtAudioApi() {
  if (PulseServerAnswers()) return RtAudio::LINUX_PULSE;
  static std::once_flag quiet;
  // call_once installs the silent handler once per process, however often ALSA is chosen.
  std::call_once(quiet, [] { snd_lib_error_set_handler(IgnoreAlsaError); });
  return RtAudio::LINUX_ALSA;
}

SoundResult SoundResultForRtAudioError(RtAudioError::Type type, std::string_view text) {
  switch (type) {
    case RtAudioError::MEMORY_ERROR: return SoundResult::NoMem;
    case RtAudioError::NO_DEVICES_FOUND:
    case RtAudioError::INVALID_DEVICE: return SoundResult::NoDriver;
    case RtAudioError::INVALID_PARAMETER: return SoundResult::BadFormat;
    default: break;
  }
  // The message is searched in this order, so a text naming both busy and format reads as
  // Allocated.
  if (Mentions(text, "busy")) return SoundResult::Allocated;
  if (Mentions(text, "sample rate") || Mentions(text, "channel") || Mentions(text, "format")) {
    return SoundResult::BadFormat;
  }
  // No server to connect to, or a device index past the (empty) list.
  if (Mentions(text, "connect") || Mentions(text, "device parameter value is invalid") ||
      Mentions(text, "no devices")) {
    return SoundResult::NoDriver;
  }
  return SoundResult::Error;
}

}  // namespace quillon::platform::audio
