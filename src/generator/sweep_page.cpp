// The generator dialog's "Sweep" page: start and end frequencies of both
// channels, their laws, and the sweep's duration.
#include <algorithm>
#include <string>

#include "generator/generator_dialog.h"
#include "generator/output_format.h"
#include "generator/sweep_limits.h"
#include "units/leading_integer.h"

namespace quillon::generator {
namespace {

// None and the noise codes have no frequency to sweep, so their channel's sweep fields stay
// disabled.
bool Sweeps(int code) { return code != kNone && code != kWhiteNoise && code != kPinkNoise; }

// The return after the switch is reached only for a value outside the enum.
std::string& TextOf(SweepPageState& page, SweepField field) {
  switch (field) {
    case SweepField::StartA: return page.startA;
    case SweepField::StartB: return page.startB;
    case SweepField::EndA: return page.endA;
    case SweepField::EndB: return page.endB;
  }
  return page.startA;
}

std::uint32_t Frequency(const std::string& text) {
  // Keeps the typed integer within the uint32 range, a negative becoming 0. The range up to half
  // the rate is checked by LeaveSweepFrequency or ClampSweepFrequencies, not here.
  return static_cast<std::uint32_t>(std::clamp<long>(units::LeadingInteger(text), 0, 4294967295));
}

}  // namespace

// Turns the settings into the page's texts; ChooseSampleRate calls it after clamping so the page
// shows the clamped values.
void GeneratorDialog::InitSweepPage() {
  SweepPageState& w = sweep_;
  const GeneratorSettings& s = settings_;
  w.duration = std::to_string(s.sweepDuration);
  w.endA = std::to_string(s.sweepEndA);
  w.endB = std::to_string(s.sweepEndB);
  w.startA = std::to_string(s.sweepStartA);
  w.startB = std::to_string(s.sweepStartB);
  w.linearA = s.sweepLinearA;
  w.linearB = s.sweepLinearB;
}

void GeneratorDialog::ApplySweepPage() {
  const SweepPageState& w = sweep_;
  GeneratorSettings& s = settings_;
  s.sweepStartA = Frequency(w.startA);
  s.sweepStartB = Frequency(w.startB);
  s.sweepEndA = Frequency(w.endA);
  s.sweepEndB = Frequency(w.endB);
  // Unlike the frequencies, the duration is clamped here: "0" becomes 1 and "3000000000" becomes
  // 2147483647.
  s.sweepDuration = ClampSweepDuration(units::LeadingInteger(w.duration));
}

void GeneratorDialog::RefreshSweepPage() {
  SweepPageState::Enabled& e = sweep_.enabled;
  const bool running = Running();
  const bool on = function_.sweep;
  const bool mono = settings_.channelsIndex == 0;
  e.common = on && !running;
  // Each channel's fields also need a waveform that sweeps; B is also disabled in mono
  // (channelsIndex 0).
  e.a = on && !running && Sweeps(function_.waveformA);
  e.b = on && !mono && !running && Sweeps(function_.waveformB);
}

void GeneratorDialog::SetSweepText(SweepField field, std::string text) {
  // Typing is stored unchecked; the check happens when the field is left.
  TextOf(sweep_, field) = std::move(text);
}

void GeneratorDialog::LeaveSweepFrequency(SweepField field) {
  std::string& text = TextOf(sweep_, field);
  const std::uint32_t rate = GeneratorSampleRate(settings_);
  const long typed = units::LeadingInteger(text);
  // An out-of-range value warns, then replaces the text with the clamped value: at 44100 Hz, 30000
  // becomes 22050 and 0 becomes 1. Settings change only at ApplySweepPage.
  if (!SweepFrequencyInRange(typed, rate)) {
    ui_.Message(SweepFrequencyMessage(rate), platform::Buttons::Ok, platform::Icon::Warning);
    text = std::to_string(ClampSweepFrequency(typed, rate));
  }
}

void GeneratorDialog::SetDurationText(std::string text) { sweep_.duration = std::move(text); }

void GeneratorDialog::LeaveDuration() {
  const long typed = units::LeadingInteger(sweep_.duration);
  // Same rule as for frequencies: warn, then show the clamped duration.
  if (!SweepDurationInRange(typed)) {
    ui_.Message(kSweepDurationMessage, platform::Buttons::Ok, platform::Icon::Warning);
    sweep_.duration = std::to_string(ClampSweepDuration(typed));
  }
}

// The law goes into both the page and the settings at once, whereas the texts wait for
// ApplySweepPage.
void GeneratorDialog::SetLinear(GeneratorChannel channel, bool linear) {
  (channel == GeneratorChannel::A ? sweep_.linearA : sweep_.linearB) = linear;
  (channel == GeneratorChannel::A ? settings_.sweepLinearA : settings_.sweepLinearB) = linear;
}

}  // namespace quillon::generator
