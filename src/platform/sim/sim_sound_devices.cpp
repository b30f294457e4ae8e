/*
 * A null source becomes silence; source_ is declared first, so input_ binds to the final source.
 */
#include "platform/sim/sim_sound_devices.h"

namespace quillon::platform::sim {

SimSoundDevices::SimSoundDevices(std::unique_ptr<SignalSource> source, Scheduler* virtualClock)
    : source_(source ? std::move(source) : MakeSilenceSource()),
      input_(*source_, virtualClock),
      output_(virtualClock) {}

}  // namespace quillon::platform::sim
