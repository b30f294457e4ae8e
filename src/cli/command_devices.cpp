// quillon-cli devices: the system's sound devices as key=value lines.
//   input=Monitor of Null Output;channels=2;rates=8000,16000,44100;default=1
// Inputs first, then outputs, each in the order the sound system lists them.
#include <cstdio>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/key_value.h"
#include "platform/audio/system_sound_devices.h"

namespace quillon::cli {
namespace {

std::string DeviceLine(const platform::audio::SoundDeviceInfo& device) {
  std::string line = device.input ? "input=" : "output=";
  // The name is the one value a sound system makes up; ';' would end it.
  std::string name = EscapedValue(device.name);
  for (std::size_t at = name.find(';'); at != std::string::npos; at = name.find(';', at)) {
    name.replace(at, 1, "\\x3B");
  }
  line += name + ";channels=" + std::to_string(device.channels) + ";rates=";
  for (std::size_t i = 0; i < device.sampleRates.size(); ++i) {
    if (i > 0) line += ',';
    line += std::to_string(device.sampleRates[i]);
  }
  line += device.isDefault ? ";default=1" : ";default=0";
  return line;
}

}  // namespace

OptionGroups DevicesOptions(const panel::ValueTables&) { return {}; }

int RunDevices(const Arguments& args) {
  if (!args.Positional().empty()) throw UsageError("devices takes no file");
  const platform::audio::SystemSoundDevices system;
  const auto devices = system.List();
  if (devices.empty()) {
    throw CliError(
        "No sound system answers: no PulseAudio server is running and ALSA has no device.");
  }
  for (const auto& device : devices) std::printf("%s\n", DeviceLine(device).c_str());
  return 0;
}

}  // namespace quillon::cli
