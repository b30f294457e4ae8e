// The generator dialog's "Sampling" page: sample rate, channels and
// resolution. A change of rate or resolution brings the frequencies and
// amplitudes of the other pages into range again, without a message.
#include <algorithm>

#include "generator/generator_dialog.h"
#include "generator/generator_limits.h"
#include "generator/output_format.h"
#include "generator/sweep_limits.h"

namespace quillon::generator {

void GeneratorDialog::InitSamplingPage() {
  sampling_.sampleRate = settings_.sampleRateIndex;
  sampling_.channels = settings_.channelsIndex;
  sampling_.resolution = settings_.resolutionIndex;
}

void GeneratorDialog::ApplySamplingPage() {
  settings_.sampleRateIndex = sampling_.sampleRate;
  settings_.channelsIndex = sampling_.channels;
  settings_.resolutionIndex = sampling_.resolution;
}

void GeneratorDialog::RefreshSamplingPage() { sampling_.enabled = !Running(); }

void GeneratorDialog::ChooseSampleRate(int index) {
  ApplyFunctionPage();
  ApplySweepPage();
  sampling_.sampleRate = index;
  ApplySamplingPage();
  const std::uint32_t rate = GeneratorSampleRate(settings_);
  const std::uint32_t highest = rate / 2;
  for (std::uint32_t* hz : {&settings_.frequencyA, &settings_.frequencyB})
    *hz = std::clamp(*hz, 1u, highest);
  ClampSweepFrequencies(settings_, rate);
  ShowValues();
  InitSweepPage();
  RefreshEnabling();
}

void GeneratorDialog::ChooseResolution(int index) {
  ApplyFunctionPage();
  sampling_.resolution = index;
  ApplySamplingPage();
  const std::uint32_t most = MaxAmplitude(HighestAmplitude());
  for (std::uint32_t* mv : {&settings_.amplitudeA, &settings_.amplitudeB})
    *mv = std::min(*mv, most);
  ShowValues();
  RefreshEnabling();
}

void GeneratorDialog::ChooseChannels(int index) {
  sampling_.channels = index;
  ApplySamplingPage();
  RefreshEnabling();
}

}  // namespace quillon::generator
