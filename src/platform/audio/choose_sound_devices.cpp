/*
 * Turns a device choice into a SoundDevices object, reading QUILLON_AUDIO when no explicit choice
 * is given.
 */
#include "platform/audio/choose_sound_devices.h"

#include <cstdlib>
#include <string>

#include "platform/audio/system_sound_devices.h"
#include "platform/sim/loopback_sound_devices.h"

namespace quillon::platform::audio {

std::unique_ptr<SoundDevices> ChooseSoundDevices(std::string_view choice) {
  std::string chosen(choice);
  if (chosen.empty()) {
    const char* environment = std::getenv("QUILLON_AUDIO");
    if (environment != nullptr) chosen = environment;
  }
  if (chosen == "loopback") return std::make_unique<sim::LoopbackSoundDevices>();
  if (chosen == "system") return std::make_unique<SystemSoundDevices>();
  // An unknown name yields nullptr rather than falling back.
  if (!chosen.empty()) return nullptr;
  auto system = std::make_unique<SystemSoundDevices>();
  if (system->HasDevices()) return system;
  return std::make_unique<sim::LoopbackSoundDevices>();
}

}  // namespace quillon::platform::audio
