/*
 * Holds one input, one output and a click sound, all built on the single RtAudio API chosen at
 * construction, and lists devices by probing a fresh RtAudio instance under the probe lock.
 * HasDevices calls List, so every call probes the system again.
 */
#include "platform/audio/system_sound_devices.h"

#include <RtAudio.h>

#include "platform/audio/click_sound.h"
#include "platform/audio/rtaudio_api.h"
#include "platform/audio/rtaudio_stream.h"
#include "platform/audio/system_sound_input.h"
#include "platform/audio/system_sound_output.h"

namespace quillon::platform::audio {

struct SystemSoundDevices::Impl {
  // Each member gets the same api, the one Name reports.
  explicit Impl(RtAudio::Api api) : api(api), input(api), output(api), click(api) {}
  const RtAudio::Api api;
  SystemSoundInput input;
  SystemSoundOutput output;
  ClickSound click;
};

SystemSoundDevices::SystemSoundDevices() : impl_(std::make_unique<Impl>(ChooseRtAudioApi())) {}

SystemSoundDevices::~SystemSoundDevices() = default;

std::string SystemSoundDevices::Name() const {
  return impl_->api == RtAudio::LINUX_PULSE ? "system (PulseAudio)" : "system (ALSA)";
}

SoundInput& SystemSoundDevices::Input() { return impl_->input; }

SoundOutput& SystemSoundDevices::Output() { return impl_->output; }

void SystemSoundDevices::PlayClick() { impl_->click.Play(); }

bool SystemSoundDevices::HasDevices() const {
  bool input = false;
  bool output = false;
  for (const SoundDeviceInfo& device : List()) {
    // Only default devices count, so inputs that are all non-default still leave input false.
    if (!device.isDefault) continue;
    (device.input ? input : output) = true;
  }
  return input && output;
}

std::vector<SoundDeviceInfo> SystemSoundDevices::List() const {
  std::vector<SoundDeviceInfo> inputs;
  std::vector<SoundDeviceInfo> outputs;
  // The same lock OpenDefaultStream takes, so a listing never overlaps a stream being opened.
  std::lock_guard probing(RtAudioProbeLock());
  try {
    RtAudio audio(impl_->api);
    audio.showWarnings(false);
    const unsigned count = audio.getDeviceCount();
    for (unsigned id = 0; id < count; ++id) {
      const RtAudio::DeviceInfo info = audio.getDeviceInfo(id);
      // A device that could not be probed is left out, even when it is the default.
      if (!info.probed) continue;
      if (info.inputChannels > 0) {
        inputs.push_back({true, info.name, static_cast<int>(info.inputChannels), info.sampleRates,
                          info.isDefaultInput});
      }
      if (info.outputChannels > 0) {
        outputs.push_back({false, info.name, static_cast<int>(info.outputChannels),
                           info.sampleRates, info.isDefaultOutput});
      }
    }
  } catch (const RtAudioError&) {
    // No sound system to ask: no devices.
  }
  // Inputs first, then outputs; a device with both directions appears once in each.
  inputs.insert(inputs.end(), outputs.begin(), outputs.end());
  return inputs;
}

}  // namespace quillon::platform::audio
