#pragma once
// The desktop's own sound devices through RtAudio: its PulseAudio API (which
// PipeWire desktops serve too), or ALSA when no sound server answers. The
// input and the output are separate streams on the default devices as the
// desktop routes them, so nothing is held exclusively.
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_devices.h"

namespace quillon::platform::audio {

struct SoundDeviceInfo {
  bool input = false;  // else output
  std::string name;
  int channels = 0;                   // the most the device takes
  std::vector<unsigned> sampleRates;  // Hz
  bool isDefault = false;
};

class SystemSoundDevices : public SoundDevices {
 public:
  // Picks the PulseAudio API when a server answers, else ALSA.
  SystemSoundDevices();
  ~SystemSoundDevices() override;
  std::string Name() const override;  // "system (PulseAudio)" or "system (ALSA)"
  SoundInput& Input() override;
  SoundOutput& Output() override;
  void PlayClick() override;

  // Whether the system has a device for recording and one for playing.
  bool HasDevices() const;
  std::vector<SoundDeviceInfo> List() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillon::platform::audio
