#pragma once
// Which RtAudio API the system devices use, and how RtAudio's failures read
// as the program's sound results.
#include <RtAudio.h>

#include <string_view>

#include "platform/sound_result.h"

namespace quillon::platform::audio {

// LINUX_PULSE when a server answers, else LINUX_ALSA (whose error chatter
// on standard error is silenced for the process, as a program that lists
// or opens devices has no use for it).
RtAudio::Api ChooseRtAudioApi();

// The result that fits the cause of an RtAudio failure: no device or server
// → NoDriver, busy device → Allocated, refused format → BadFormat, failed
// allocation → NoMem, anything else → Error. text is RtAudio's message.
SoundResult SoundResultForRtAudioError(RtAudioError::Type type, std::string_view text);

}  // namespace quillon::platform::audio
