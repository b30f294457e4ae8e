#pragma once
// GeneratorDialog: the "Signal Generator Setting" dialog's logic, the user's
// view of GeneratorSettings on three pages: "Function" (waveforms,
// frequencies, amplitudes, phase, sweep and display switches), "Sweep"
// (start and end frequencies, laws, duration) and "Sampling" (rate,
// channels, resolution), with the buttons "Save", "Run" and "Ok".
//
// The object lives as long as the main frame, so that the output runs on
// while its window is closed; every opening shows GeneratorSettings again.
// Each page keeps copies of what its controls show (generator_dialog_state.h)
// and applies them to the settings on a tab change, on Run and Save, on
// closing, and wherever a rule says so. Values out of range are corrected in
// place after the message the rule names; while the output runs every
// control that changes the signal is disabled.
//
// A toolkit shows the pages' states and reports the user's actions through
// the calls below; messages and file dialogs go through the Ui, the output
// and the small dialogs through the host.
#include <cstdint>
#include <string>

#include "generator/generator_dialog_host.h"
#include "generator/generator_dialog_state.h"
#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "generator/waveform_library.h"
#include "platform/ui.h"
#include "settings/calibration_settings.h"

namespace quillon::generator {

inline constexpr char kLibraryFileFilter[] = "Waveform Library (*.wfl)|*.wfl|All Files (*.*)|*.*|";
inline constexpr char kLibraryFolder[] = "WFLib";

enum class SweepField { StartA, StartB, EndA, EndB };

class GeneratorDialog {
 public:
  GeneratorDialog(GeneratorSettings& settings, ToneConfiguration& tones, WaveformLibrary& library,
                  const settings::CalibrationSettings& calibration, platform::Ui& ui,
                  GeneratorDialogHost& host);

  // --- the dialog (generator_dialog.cpp)
  // The window opens: every page shows the settings.
  void Open();
  // "Ok", or the window closed: the pages apply themselves.
  void Close();
  bool IsOpen() const { return open_; }
  // Another tab: every page applies itself.
  void ChangeTab() { ApplyPages(); }
  // "Run" (or "Stop"): the pages apply, then the output starts or stops.
  void Run();
  // "Save": the signal into a WAV or text file of a whole number of seconds.
  void Save();
  void ApplyPages();
  // Every page shows the settings again (after a refused start).
  void ShowSettings();
  // Every page enables its controls for the output's state and the choices.
  void RefreshEnabling();
  // "Stop" while the output runs, "Run" otherwise.
  std::string RunCaption() const;

  const FunctionPageState& Function() const { return function_; }
  const SweepPageState& Sweep() const { return sweep_; }
  const SamplingPageState& Sampling() const { return sampling_; }

  // --- function page (function_page.cpp)
  // A waveform list's choice; "MultiTones" and "WFLibrary" take both
  // channels and open the tone editor or the library file.
  void ChooseWaveform(GeneratorChannel channel, int code);
  // "...": the tone editor or the library file of channel A's choice.
  void Browse();
  // A box's text as typed or chosen; its limit is checked when it is left.
  void SetFrequencyText(GeneratorChannel channel, std::string text);
  void LeaveFrequency(GeneratorChannel channel);
  void SetAmplitudeText(GeneratorChannel channel, std::string text);
  void LeaveAmplitude(GeneratorChannel channel);
  // The phase's limit is checked at every change.
  void SetPhaseText(std::string text);
  void MoveFrequencySlider(GeneratorChannel channel, int position);
  void MoveAmplitudeSlider(GeneratorChannel channel, int position);
  void MovePhaseSlider(int position);
  void SetSweep(bool on);
  void SetDisplay(bool on);

  // --- sweep page (sweep_page.cpp)
  void SetSweepText(SweepField field, std::string text);
  void LeaveSweepFrequency(SweepField field);
  void SetDurationText(std::string text);
  void LeaveDuration();
  // A law's radio button: into the settings at once.
  void SetLinear(GeneratorChannel channel, bool linear);

  // --- sampling page (sampling_page.cpp)
  void ChooseSampleRate(int index);
  void ChooseChannels(int index);
  void ChooseResolution(int index);

 private:
  void InitFunctionPage();
  void ApplyFunctionPage();
  void RefreshFunctionPage();
  void InitSweepPage();
  void ApplySweepPage();
  void RefreshSweepPage();
  void InitSamplingPage();
  void ApplySamplingPage();
  void RefreshSamplingPage();
  void ChooseLibrary();
  void EditTones();
  // The frequencies and amplitudes the settings hold, shown again (after the
  // sampling page corrected them).
  void ShowValues();

  std::uint32_t HighestFrequency() const;  // L: the integer half of the sample rate
  float HighestAmplitude() const;          // M: the output maximum of the resolution, mV
  bool Running() const { return host_.OutputRunning(); }

  GeneratorSettings& settings_;
  ToneConfiguration& tones_;
  WaveformLibrary& library_;
  const settings::CalibrationSettings& calibration_;
  platform::Ui& ui_;
  GeneratorDialogHost& host_;
  bool open_ = false;
  FunctionPageState function_;
  SweepPageState sweep_;
  SamplingPageState sampling_;
};

}  // namespace quillon::generator
