/*
 * Backs the multitone configuration dialog: the two list boxes' lines, selections and button
 * states, plus the waveform, frequency and amplitude typed for new lines. After each Add or
 * Remove, Rebuild parses the box's lines into the shared ToneConfiguration and clears the source
 * file name. Save and Load exchange both boxes with a tone file, and Load replaces the tones
 * directly.
 */
#include "generator/multitone_editor.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "generator/generator_limits.h"
#include "generator/output_format.h"
#include "generator/read_text_file.h"
#include "generator/tone_file.h"
#include "generator/waveform_labels.h"
#include "platform/atomic_file.h"
#include "units/leading_integer.h"

namespace quillon::generator {
namespace {

bool IsNoise(int code) { return code == kWhiteNoise || code == kPinkNoise; }

// The line's text after its number: "3:Sine,1000Hz,1.000000" → "Sine,1000Hz,1.000000".
std::string AfterNumber(const std::string& line) {
  const auto colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(colon + 1);
}

}  // namespace

MultitoneEditor::MultitoneEditor(ToneConfiguration& tones, GeneratorSettings& settings,
                                 platform::Ui& ui)
    : tones_(tones), settings_(settings), ui_(ui) {}

void MultitoneEditor::Open() { ShowLines(ToneListLines(tones_.a), ToneListLines(tones_.b)); }

void MultitoneEditor::ShowLines(const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
  // Both boxes start with nothing selected, Remove disabled, and Add enabled while fewer than
  // kMaxTones lines are shown.
  for (const auto& [box, lines] : {std::pair{&a_, &a}, std::pair{&b_, &b}}) {
    box->lines = *lines;
    box->selection = -1;
    box->removeEnabled = false;
    box->addEnabled = box->lines.size() < static_cast<std::size_t>(kMaxTones);
  }
}

void MultitoneEditor::ChooseWaveform(int code) { waveform_ = code; }

void MultitoneEditor::SetFrequencyText(std::string text) { frequency_ = std::move(text); }

void MultitoneEditor::LeaveFrequency() {
  const std::uint32_t rate = GeneratorSampleRate(settings_);
  // Out-of-range text is replaced by the nearer limit: "30000" at 44100 Hz becomes "22050", and
  // "0" or "-5" becomes "1".
  const long typed = units::LeadingInteger(frequency_);
  if (!FrequencyInRange(typed, rate)) {
    ui_.Message(FrequencyMessage(rate), platform::Buttons::Ok, platform::Icon::Warning);
    frequency_ = std::to_string(typed < 1 ? 1u : MaxFrequency(rate));
  }
}

void MultitoneEditor::SetAmplitudeText(std::string text) {
  // Clamps by value: "2" becomes "1.0" and "-0.5" becomes "0"; text within 0 … 1, or text that
  // atof reads as 0, is kept as typed.
  const double value = std::atof(text.c_str());
  if (value > 1.0) {
    amplitude_ = "1.0";
  } else if (value < 0.0) {
    amplitude_ = "0";
  } else {
    amplitude_ = std::move(text);
  }
}

void MultitoneEditor::Add(GeneratorChannel channel) {
  ToneListBox& box = ListOf(channel);
  if (box.lines.size() >= static_cast<std::size_t>(kMaxTones)) return;
  // Numbered after the last line, e.g. "3:Sine,1000Hz,0.500000" for a third line with amplitude
  // "0.5"; noise shows "---" for its frequency, and a negative frequency is written as 0.
  std::string line =
      std::to_string(box.lines.size() + 1) + ":" + std::string(WaveformLabel(waveform_)) + ",";
  line += IsNoise(waveform_)
              ? std::string("---,")
              : std::to_string(std::max(0L, units::LeadingInteger(frequency_))) + "Hz,";
  char amplitude[64];
  std::snprintf(amplitude, sizeof amplitude, "%f", std::atof(amplitude_.c_str()));
  line += amplitude;
  box.lines.push_back(std::move(line));
  box.addEnabled = box.lines.size() < static_cast<std::size_t>(kMaxTones);
  Rebuild(channel);
}

void MultitoneEditor::Remove(GeneratorChannel channel) {
  ToneListBox& box = ListOf(channel);
  if (box.selection < 0 || box.selection >= static_cast<int>(box.lines.size())) return;
  const auto at = static_cast<std::size_t>(box.selection);
  box.lines.erase(box.lines.begin() + static_cast<std::ptrdiff_t>(at));
  // Later lines are renumbered so the numbers stay 1 … n once the gap closes.
  for (std::size_t i = at; i < box.lines.size(); ++i) {
    box.lines[i] = std::to_string(i + 1) + ":" + AfterNumber(box.lines[i]);
  }
  // A removal always leaves room below kMaxTones.
  box.addEnabled = true;
  // The line now in the removed one's place stays selected, if there is one.
  const bool another = at < box.lines.size();
  box.selection = another ? static_cast<int>(at) : -1;
  box.removeEnabled = another;
  Rebuild(channel);
}

void MultitoneEditor::Select(GeneratorChannel channel, int index) {
  ToneListBox& box = ListOf(channel);
  const bool valid = index >= 0 && index < static_cast<int>(box.lines.size());
  box.selection = valid ? index : -1;
  box.removeEnabled = valid;
}

void MultitoneEditor::FocusList(GeneratorChannel channel) {
  ToneListBox& box = ListOf(channel);
  // Entering a list with nothing selected selects its first line, so Remove works at once.
  if (box.selection < 0 && !box.lines.empty()) box.selection = 0;
  box.removeEnabled = box.selection >= 0;
}

void MultitoneEditor::Rebuild(GeneratorChannel channel) {
  (channel == GeneratorChannel::A ? tones_.a : tones_.b) = ParseToneList(ListOf(channel).lines);
  settings_.sourceFileName.clear();
}

void MultitoneEditor::Save() {
  const std::optional<std::string> path =
      ui_.SaveFileName(kToneFileSaveFilter, "tcf", kToneFileProposedName);
  if (!path) return;
  const std::string text = JoinToneText({a_.lines, b_.lines});
  if (!platform::WriteFileAtomically(*path, std::span<const char>(text.data(), text.size()))) {
    // A failed write leaves the source file name as it was.
    ui_.Message(kToneFileCreateFailedMessage, platform::Buttons::Ok, platform::Icon::Error);
    return;
  }
  settings_.sourceFileName = *path;
}

void MultitoneEditor::Load() {
  const std::optional<std::string> path =
      ui_.OpenFileName(kToneFileOpenFilter, "tcf", kToneFileProposedName);
  if (!path) return;
  const TextFileRead read = ReadTextFile(*path, kMaxToneFileBytes, kToneFileKind);
  if (read.error) {
    ui_.Message(*read.error, platform::Buttons::Ok, platform::Icon::Warning);
    return;
  }
  // With neither text nor an error, returns without showing or changing anything.
  if (!read.text) return;
  const std::optional<ToneLines> lines = SplitToneText(*read.text);
  if (!lines) {
    ui_.Message(kNotToneFileMessage, platform::Buttons::Ok, platform::Icon::Warning);
    return;
  }
  ShowLines(lines->a, lines->b);
  // Set directly rather than through Rebuild, so the loaded path becomes the source name instead
  // of being cleared.
  tones_ = {ParseToneList(lines->a), ParseToneList(lines->b)};
  settings_.sourceFileName = *path;
}

}  // namespace quillon::generator
