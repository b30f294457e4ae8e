#pragma once
// The simulated set: an input that records a SignalSource and an output
// that plays into nowhere, both on the same clock. The click is counted,
// not heard.
#include <atomic>
#include <memory>

#include "platform/sim/signal_source.h"
#include "platform/sim/sim_sound_input.h"
#include "platform/sim/sim_sound_output.h"
#include "platform/sound_devices.h"

namespace quillon::platform::sim {

class SimSoundDevices : public SoundDevices {
 public:
  explicit SimSoundDevices(std::unique_ptr<SignalSource> source, Scheduler* virtualClock = nullptr);
  std::string Name() const override { return "simulated"; }
  SimSoundInput& Input() override { return input_; }
  SimSoundOutput& Output() override { return output_; }
  void PlayClick() override { ++clicks_; }
  int Clicks() const { return clicks_; }

 private:
  std::unique_ptr<SignalSource> source_;
  SimSoundInput input_;
  SimSoundOutput output_;
  std::atomic<int> clicks_{0};
};

}  // namespace quillon::platform::sim
