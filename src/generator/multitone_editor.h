#pragma once
// MultitoneEditor: the "MultiTones Configuration" dialog's logic. Two lists
// of tone lines ("n:W,F,R", as tone files hold them), one per channel, are
// the authority: every add, remove and load rebuilds the channel's tones in
// the ToneConfiguration at once, so they play at the next Run. A channel
// holds at most 32 tones. Above the lists: the waveform ("Sine" …
// "PinkNoise"), the frequency (1 … half the generator's sample rate; none
// for the noises) and the relative amplitude (0 … 1) of the next tone.
#include <string>
#include <vector>

#include "generator/generator_dialog_state.h"
#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "platform/ui.h"

namespace quillon::generator {

inline constexpr char kToneFileSaveFilter[] = "Tone Config. File (*.tcf)|*.tcf|";
inline constexpr char kToneFileOpenFilter[] =
    "Tone Config. File (*.tcf)|*.tcf|All Files (*.*)|*.*|";
inline constexpr char kToneFileProposedName[] = "tcf1";

// The relative amplitudes the editor's box drops down.
inline const std::vector<std::string> kRelativeAmplitudeChoices = {
    "1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0.05", "0.02", "0.01"};

class MultitoneEditor {
 public:
  struct ToneListBox {
    std::vector<std::string> lines;
    int selection = -1;
    bool addEnabled = true;      // ">"
    bool removeEnabled = false;  // "<"
  };

  MultitoneEditor(ToneConfiguration& tones, GeneratorSettings& settings, platform::Ui& ui);

  // The dialog opens: the lists show the tones.
  void Open();

  // The next tone's waveform (a code, kSine … kPinkNoise): the noises have
  // no frequency.
  void ChooseWaveform(int code);
  // The frequency's limit is checked when the box is left or a list entry chosen.
  void SetFrequencyText(std::string text);
  void LeaveFrequency();
  // Above 1 becomes "1.0", below 0 becomes "0", without a message.
  void SetAmplitudeText(std::string text);

  // ">": the next tone at the end of the channel's list.
  void Add(GeneratorChannel channel);
  // "<": the selected tone leaves; the tones after it move up a number.
  void Remove(GeneratorChannel channel);
  void Select(GeneratorChannel channel, int index);
  // A list that gets the focus without a selection selects its first line.
  void FocusList(GeneratorChannel channel);
  // "Save" and "Load": the two lists as a tone configuration file.
  void Save();
  void Load();

  int Waveform() const { return waveform_; }
  const std::string& FrequencyText() const { return frequency_; }
  bool FrequencyEnabled() const { return waveform_ != kWhiteNoise && waveform_ != kPinkNoise; }
  const std::string& AmplitudeText() const { return amplitude_; }
  const ToneListBox& List(GeneratorChannel channel) const {
    return channel == GeneratorChannel::A ? a_ : b_;
  }

 private:
  ToneListBox& ListOf(GeneratorChannel channel) { return channel == GeneratorChannel::A ? a_ : b_; }
  // The channel's tones from its lines; the configuration no longer comes
  // from a file.
  void Rebuild(GeneratorChannel channel);
  void ShowLines(const std::vector<std::string>& a, const std::vector<std::string>& b);

  ToneConfiguration& tones_;
  GeneratorSettings& settings_;
  platform::Ui& ui_;
  int waveform_ = kSine;
  std::string frequency_ = "1000";
  std::string amplitude_ = "1.0";
  ToneListBox a_, b_;
};

}  // namespace quillon::generator
