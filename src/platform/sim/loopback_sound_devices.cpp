#include "platform/sim/loopback_sound_devices.h"

#include "platform/sim/loopback_cable.h"

namespace quillon::platform::sim {

LoopbackSoundDevices::LoopbackSoundDevices(Scheduler* virtualClock, int latencyMs) {
  // The cable asks each end about itself only once both exist.
  cable_ = std::make_unique<LoopbackCable>(
      latencyMs, virtualClock == nullptr, [this] { return input_->StartUs(); },
      [this] { return output_->IsOpen(); });
  input_ = std::make_unique<SimSoundInput>(*cable_, virtualClock);
  output_ = std::make_unique<SimSoundOutput>(virtualClock);
  output_->SetTap(
      [cable = cable_.get(), output = output_.get()](
          std::span<const std::uint8_t> frames, const PcmFormat& format, std::uint64_t firstFrame) {
        cable->Play(frames, format, firstFrame, output->OpenUs());
      });
}

LoopbackSoundDevices::~LoopbackSoundDevices() {
  // Both ends stop before the cable goes; the input first, as it asks the
  // output whether it is open.
  input_.reset();
  output_.reset();
}

SimSoundInput& LoopbackSoundDevices::Input() { return *input_; }
SimSoundOutput& LoopbackSoundDevices::Output() { return *output_; }

}  // namespace quillon::platform::sim
