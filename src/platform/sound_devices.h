#pragma once
// The sound devices the instrument works with: one input and one output,
// and the short click played before acquisition starts. The program picks
// one set at start-up (system, loopback or simulated) and keeps it.
#include <string>

#include "platform/sound_input.h"
#include "platform/sound_output.h"

namespace quillon::platform {

class SoundDevices {
 public:
  virtual ~SoundDevices() = default;
  // What the About box and the CLI say is in use: "system (PulseAudio)",
  // "system (ALSA)", "loopback", "simulated".
  virtual std::string Name() const = 0;
  virtual SoundInput& Input() = 0;
  virtual SoundOutput& Output() = 0;
  // A short tick on the output device, returning at once; nothing where
  // there is no output to hear it (the loopback pair).
  virtual void PlayClick() = 0;
};

}  // namespace quillon::platform
