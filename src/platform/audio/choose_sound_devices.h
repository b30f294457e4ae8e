#pragma once
// Which sound devices the program uses: "system" or "loopback" when asked
// (the CLI's --device, the QUILLON_AUDIO environment variable); otherwise the
// system's devices when it has any, else the loopback pair, so that the
// generator can be watched in the oscilloscope on a machine without sound
// hardware.
#include <memory>
#include <string_view>

#include "platform/sound_devices.h"

namespace quillon::platform::audio {

// choice: "system", "loopback", or empty for QUILLON_AUDIO, then the rule
// above. nullptr for any other choice.
std::unique_ptr<SoundDevices> ChooseSoundDevices(std::string_view choice = {});

}  // namespace quillon::platform::audio
