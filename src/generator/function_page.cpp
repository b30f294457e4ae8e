// The generator dialog's "Function" page: waveforms, frequencies,
// amplitudes, phase difference, and the "Sweep" and "Display in
// Oscilloscope" switches.
#include <algorithm>
#include <string>

#include "generator/generator_dialog.h"
#include "generator/generator_limits.h"
#include "generator/slider_mapping.h"
#include "generator/waveform_library_file.h"
#include "units/leading_integer.h"

namespace quillon::generator {
namespace {

// MultiTones and WFLibrary each drive both channels, so choosing one puts it on the other channel
// too.
bool TakesBoth(int code) { return code == kMultiTones || code == kWFLibrary; }

// The waveforms that have a frequency of their own to set.
bool HasFrequency(int code) {
  // Any other code, MultiTones and None among them, leaves the frequency box disabled.
  return code == kSine || code == kSquare || code == kTriangle || code == kSawTooth ||
         code == kWFLibrary;
}

// Only these four allow a phase difference; the library waveform has a frequency but is not
// counted here.
bool IsPeriodic(int code) {
  return code == kSine || code == kSquare || code == kTriangle || code == kSawTooth;
}

// The integer at the start of the text, as units::LeadingInteger reads it.
std::int64_t ValueOf(const std::string& text) { return units::LeadingInteger(text); }

std::uint32_t Unsigned(std::int64_t value) {
  // Clamps into the uint32 range: for example, -5 gives 0 and 5000000000 gives 4294967295.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 4294967295));
}

}  // namespace

// lastFrequencyA/B start from the settings, so the phase rule compares the stored frequencies
// until a box is left or a slider moves.
void GeneratorDialog::InitFunctionPage() {
  FunctionPageState& f = function_;
  const GeneratorSettings& s = settings_;
  f.fileName = s.sourceFileName;
  f.sweep = s.sweepEnabled;
  f.display = s.displayInOscilloscope;
  f.waveformA = s.waveformIndexA;
  f.waveformB = s.waveformIndexB;
  f.phase.text = std::to_string(s.phaseDifference);
  f.phase.slider = PhaseSlider(s.phaseDifference);
  f.lastFrequencyA = s.frequencyA;
  f.lastFrequencyB = s.frequencyB;
  ShowValues();
}

void GeneratorDialog::ShowValues() {
  FunctionPageState& f = function_;
  const GeneratorSettings& s = settings_;
  // Sliders scale to the current highest frequency (half the sample rate) and to the resolution's
  // amplitude maximum.
  const std::uint32_t highest = HighestFrequency();
  const float most = HighestAmplitude();
  for (const auto& [box, hz] :
       {std::pair{&f.frequencyA, s.frequencyA}, std::pair{&f.frequencyB, s.frequencyB}}) {
    box->text = std::to_string(hz);
    box->slider = FrequencySlider(hz, highest);
  }
  // An amplitude above what the output can give shows that maximum.
  for (const auto& [box, mv] :
       {std::pair{&f.amplitudeA, s.amplitudeA}, std::pair{&f.amplitudeB, s.amplitudeB}}) {
    // For example, 1500 mV with a maximum of 1000.0 shows 1000; the setting itself is not changed
    // here.
    const std::int64_t shown = mv > most ? static_cast<std::int64_t>(most) : mv;
    box->text = std::to_string(shown);
    box->slider = AmplitudeSlider(shown, most);
  }
}

void GeneratorDialog::ApplyFunctionPage() {
  const FunctionPageState& f = function_;
  GeneratorSettings& s = settings_;
  s.waveformIndexA = f.waveformA;
  s.waveformIndexB = f.waveformB;
  // Only the texts are read back. Every slider move has already rewritten its box's text.
  s.frequencyA = Unsigned(ValueOf(f.frequencyA.text));
  s.frequencyB = Unsigned(ValueOf(f.frequencyB.text));
  s.amplitudeA = Unsigned(ValueOf(f.amplitudeA.text));
  s.amplitudeB = Unsigned(ValueOf(f.amplitudeB.text));
  // A phase outside -180..180 is clamped; for example, 200 becomes 180.
  s.phaseDifference =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(ValueOf(f.phase.text), -180, 180));
  s.sweepEnabled = f.sweep;
  s.displayInOscilloscope = f.display;
}

void GeneratorDialog::RefreshFunctionPage() {
  FunctionPageState& f = function_;
  FunctionPageState::Enabled& e = f.enabled;
  // Every control that changes the signal is disabled while the output runs.
  const bool running = Running();
  const bool sweep = f.sweep;
  // channelsIndex 0 is "A" alone (kChannelLabels), which disables channel B's controls.
  const bool mono = settings_.channelsIndex == 0;
  const int a = f.waveformA, b = f.waveformB;
  e.browse = TakesBoth(a) && !running;
  e.frequencyLabel = !sweep && !running;
  e.amplitudeLabel = !running;
  f.frequencyA.enabled = !sweep && !running && HasFrequency(a);
  f.frequencyB.enabled = !sweep && !running && !mono && HasFrequency(b);
  e.waveformB = !mono && !running;
  f.amplitudeB.enabled = !mono && !running && b != kNone;
  // Phase needs two periodic waveforms at equal last-entered frequencies, such as a sine at 1000
  // Hz on both. A different frequency on B disables it, and so does a sweep.
  const bool phase = !sweep && !mono && !running && f.lastFrequencyA == f.lastFrequencyB &&
                     IsPeriodic(a) && IsPeriodic(b);
  f.phase.enabled = phase;
  e.phaseLabel = phase;
  f.amplitudeA.enabled = !running && a != kNone;
  e.waveformA = !running;
  e.sweep = !running;
  e.display = !running;
}

// Choosing MultiTones or WFLibrary copies the code to the other channel. Choosing anything else
// while the other channel holds one of them sets the other channel to None, so neither is ever
// held by one channel alone.
void GeneratorDialog::ChooseWaveform(GeneratorChannel channel, int code) {
  FunctionPageState& f = function_;
  int& chosen = channel == GeneratorChannel::A ? f.waveformA : f.waveformB;
  int& other = channel == GeneratorChannel::A ? f.waveformB : f.waveformA;
  chosen = code;
  // The shown file name is cleared on every choice; EditTones or ChooseLibrary sets it again.
  f.fileName.clear();
  if (TakesBoth(code)) {
    other = code;
    if (code == kMultiTones) {
      // Fresh tones and no source file, with the page applied first so the editor sees the new
      // waveform codes.
      tones_ = ToneConfiguration{};
      settings_.sourceFileName.clear();
      ApplyFunctionPage();
      EditTones();
    } else {
      ApplyFunctionPage();
      ChooseLibrary();
    }
  } else if (TakesBoth(other)) {
    other = kNone;
  }
  // Applied again on every path, so the settings hold the chosen codes even when no editor or file
  // dialog ran.
  ApplyFunctionPage();
  RefreshEnabling();
}

// Only channel A's waveform decides. After ChooseWaveform, A holds MultiTones or WFLibrary
// whenever B does.
void GeneratorDialog::Browse() {
  if (function_.waveformA == kMultiTones) {
    EditTones();
  } else if (function_.waveformA == kWFLibrary) {
    ChooseLibrary();
  }
  RefreshEnabling();
}

void GeneratorDialog::EditTones() {
  host_.EditTones();
  // The page shows whatever source file name the settings hold once the editor returns.
  function_.fileName = settings_.sourceFileName;
}

void GeneratorDialog::ChooseLibrary() {
  const std::optional<std::string> path =
      ui_.OpenFileName(kLibraryFileFilter, "wfl", kLibraryFolder);
  // A cancelled file dialog leaves the library and the shown name as they were.
  if (!path) return;
  if (auto error = LoadWaveformLibrary(*path, library_, settings_)) {
    ui_.Message(*error, platform::Buttons::Ok, platform::Icon::Warning);
  }
  // The name shows whenever the library holds points, even after a load that reported an error.
  if (library_.pointCount > 0) function_.fileName = settings_.sourceFileName;
}

void GeneratorDialog::SetFrequencyText(GeneratorChannel channel, std::string text) {
  (channel == GeneratorChannel::A ? function_.frequencyA : function_.frequencyB).text =
      std::move(text);
}

void GeneratorDialog::LeaveFrequency(GeneratorChannel channel) {
  ValueBox& box = channel == GeneratorChannel::A ? function_.frequencyA : function_.frequencyB;
  const std::uint32_t highest = HighestFrequency();
  const std::int64_t typed = ValueOf(box.text);
  std::int64_t value = typed;
  // Out of range, a value below 1 becomes 1 and any other becomes the highest frequency. For
  // example, at a 44100 Hz rate, a value that is too high becomes 22050.
  if (!FrequencyInRange(typed, GeneratorSampleRate(settings_))) {
    ui_.Message(FrequencyMessage(GeneratorSampleRate(settings_)), platform::Buttons::Ok,
                platform::Icon::Warning);
    value = typed < 1 ? 1 : highest;
    box.text = std::to_string(value);
  }
  // The slider follows the typed value, as far as its travel goes.
  box.slider = FrequencySlider(typed, highest);
  (channel == GeneratorChannel::A ? function_.lastFrequencyA : function_.lastFrequencyB) = value;
  RefreshEnabling();
}

void GeneratorDialog::SetAmplitudeText(GeneratorChannel channel, std::string text) {
  (channel == GeneratorChannel::A ? function_.amplitudeA : function_.amplitudeB).text =
      std::move(text);
}

void GeneratorDialog::LeaveAmplitude(GeneratorChannel channel) {
  ValueBox& box = channel == GeneratorChannel::A ? function_.amplitudeA : function_.amplitudeB;
  const float most = HighestAmplitude();
  const std::int64_t typed = ValueOf(box.text);
  if (!AmplitudeInRange(typed, most)) {
    ui_.Message(AmplitudeMessage(most), platform::Buttons::Ok, platform::Icon::Warning);
    // Below 1 becomes 1; otherwise MaxAmplitude of the maximum. The slider below is still set from
    // the raw typed value.
    box.text = std::to_string(typed < 1 ? 1 : MaxAmplitude(most));
  }
  box.slider = AmplitudeSlider(typed, most);
}

// Unlike frequency and amplitude, phase is checked on every text change, not when the box is left.
void GeneratorDialog::SetPhaseText(std::string text) {
  ValueBox& box = function_.phase;
  box.text = std::move(text);
  const std::int64_t typed = ValueOf(box.text);
  if (!PhaseInRange(typed)) {
    ui_.Message(kPhaseMessage, platform::Buttons::Ok, platform::Icon::Warning);
    box.text = typed < -180 ? "-180" : "180";
  }
  box.slider = PhaseSlider(typed);
}

void GeneratorDialog::MoveFrequencySlider(GeneratorChannel channel, int position) {
  ValueBox& box = channel == GeneratorChannel::A ? function_.frequencyA : function_.frequencyB;
  // An unchanged position leaves the box's text as it is.
  if (position == box.slider) return;
  box.slider = position;
  const std::int64_t hz = FrequencyAtSlider(position, HighestFrequency());
  box.text = std::to_string(hz);
  (channel == GeneratorChannel::A ? function_.lastFrequencyA : function_.lastFrequencyB) = hz;
  RefreshEnabling();
}

void GeneratorDialog::MoveAmplitudeSlider(GeneratorChannel channel, int position) {
  ValueBox& box = channel == GeneratorChannel::A ? function_.amplitudeA : function_.amplitudeB;
  if (position == box.slider) return;
  box.slider = position;
  box.text = std::to_string(AmplitudeAtSlider(position, HighestAmplitude()));
}

void GeneratorDialog::MovePhaseSlider(int position) {
  ValueBox& box = function_.phase;
  if (position == box.slider) return;
  box.slider = position;
  box.text = std::to_string(PhaseAtSlider(position));
}

// Both switches apply at once and re-enable controls; sweep on disables the frequency boxes and
// the phase.
void GeneratorDialog::SetSweep(bool on) {
  function_.sweep = on;
  ApplyFunctionPage();
  RefreshEnabling();
}

void GeneratorDialog::SetDisplay(bool on) {
  function_.display = on;
  ApplyFunctionPage();
  RefreshEnabling();
}

}  // namespace quillon::generator
