#pragma once
// The loopback pair: a cable from the output to the input. What the output
// plays, the input records latencyMs later, at the input's own rate
// (converted band-limited when the rates differ, see loopback_cable.h) and
// in its resolution and channels (a mono output feeds both input channels;
// a mono input takes channel A). While the output plays nothing, the input
// records silence. There is no click: the pair has nothing to hear it with.
#include <memory>

#include "platform/sim/sim_sound_input.h"
#include "platform/sim/sim_sound_output.h"
#include "platform/sound_devices.h"

namespace quillon::platform::sim {

class LoopbackCable;

class LoopbackSoundDevices : public SoundDevices {
 public:
  static constexpr int kDefaultLatencyMs = 20;
  explicit LoopbackSoundDevices(Scheduler* virtualClock = nullptr,
                                int latencyMs = kDefaultLatencyMs);
  ~LoopbackSoundDevices() override;
  std::string Name() const override { return "loopback"; }
  SimSoundInput& Input() override;
  SimSoundOutput& Output() override;
  void PlayClick() override {}

 private:
  std::unique_ptr<LoopbackCable> cable_;
  std::unique_ptr<SimSoundInput> input_;
  std::unique_ptr<SimSoundOutput> output_;
};

}  // namespace quillon::platform::sim
