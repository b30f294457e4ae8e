// The simulated devices, on a virtual clock, keep the buffer rules every
// sound device keeps.
#include <memory>

#include "platform/sim/sim_scheduler.h"
#include "platform/sim/sim_sound_input.h"
#include "platform/sim/sim_sound_output.h"
#include "support/sound_device_contract.h"

namespace quillon::testing {
namespace {

using platform::sim::MakeSilenceSource;
using platform::sim::SignalSource;
using platform::sim::SimScheduler;
using platform::sim::SimSoundInput;
using platform::sim::SimSoundOutput;

// Adapts the simulated input to the shared device contract: Pass advances the virtual clock, and
// NeedDevice asks for nothing.
struct SimInput {
  static void NeedDevice() {}
  void Pass(int ms) { clock.RunFor(ms); }
  SimScheduler clock;
  // Members are built in declaration order, so clock and source exist before device takes them by
  // reference and by pointer.
  std::unique_ptr<SignalSource> source = MakeSilenceSource();
  SimSoundInput device{*source, &clock};
};

struct SimOutput {
  static void NeedDevice() {}
  void Pass(int ms) { clock.RunFor(ms); }
  SimScheduler clock;
  SimSoundOutput device{&clock};
};

using SimDevices = ::testing::Types<SimInput, SimOutput>;
// Runs every contract test once with each adapter.
INSTANTIATE_TYPED_TEST_SUITE_P(Sim, SoundDeviceContract, SimDevices);

}  // namespace
}  // namespace quillon::testing
