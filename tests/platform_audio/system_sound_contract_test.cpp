// The system devices, on the sound server's default sink and its monitor,
// keep the buffer rules every sound device keeps.
#include <chrono>
#include <thread>

#include "platform/audio/rtaudio_api.h"
#include "platform/audio/system_sound_input.h"
#include "platform/audio/system_sound_output.h"
#include "support/pulse_server.h"
#include "support/sound_device_contract.h"

namespace quillon::testing {
namespace {

using platform::audio::ChooseRtAudioApi;
using platform::audio::SystemSoundInput;
using platform::audio::SystemSoundOutput;

struct SystemInput {
  static void NeedDevice() { QUILLON_NEED_PULSE_SERVER(); }
  void Pass(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  SystemSoundInput device{ChooseRtAudioApi()};
};

struct SystemOutput {
  static void NeedDevice() { QUILLON_NEED_PULSE_SERVER(); }
  void Pass(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  SystemSoundOutput device{ChooseRtAudioApi()};
};

using SystemDevices = ::testing::Types<SystemInput, SystemOutput>;
INSTANTIATE_TYPED_TEST_SUITE_P(System, SoundDeviceContract, SystemDevices);

}  // namespace
}  // namespace quillon::testing
