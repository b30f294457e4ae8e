// The generator dialog's rules on GeneratorSettings, with scripted dialogs
// and a host that only records: the pair rules of "MultiTones" and
// "WFLibrary", the limits and their messages, the sliders, the enabling,
// and what the sampling page corrects.
#include "generator/generator_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/scripted_ui.h"
#include "support/temp_dir.h"

namespace quillon::generator {
namespace {

using GC = GeneratorChannel;

// A host that only records. ToggleOutput flips running, so OutputRunning and the dialog's Run
// caption follow each toggle.
struct RecordingHost : GeneratorDialogHost {
  bool OutputRunning() const override { return running; }
  void ToggleOutput() override {
    ++toggles;
    running = !running;
  }
  void SaveToFile(const GeneratorFileRequest& request) override { saved.push_back(request); }
  // onEdit lets a test change the settings while the editor is open, to see what the dialog reads
  // back afterwards.
  void EditTones() override {
    ++editorOpenings;
    if (onEdit) onEdit();
  }
  // Answers with duration, 3 unless a test resets it to nullopt to act as a cancel.
  std::optional<std::uint32_t> AskDuration() override {
    ++durationAsked;
    return duration;
  }

  bool running = false;
  int toggles = 0;
  int editorOpenings = 0;
  int durationAsked = 0;
  std::optional<std::uint32_t> duration = 3;
  std::function<void()> onEdit;
  std::vector<GeneratorFileRequest> saved;
};

// The dialog is declared last because it is built from the members above it. SetUp opens it only
// after the temp dir is ready.
class GeneratorDialogTest : public quillon::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    dialog.Open();
  }

  GeneratorSettings settings;
  ToneConfiguration tones;
  WaveformLibrary library;
  settings::CalibrationSettings calibration;
  platform::sim::ScriptedUi ui;
  RecordingHost host;
  GeneratorDialog dialog{settings, tones, library, calibration, ui, host};
};

TEST_F(GeneratorDialogTest, OpeningShowsTheSettings) {
  const FunctionPageState& f = dialog.Function();
  EXPECT_EQ(f.waveformA, kSine);
  EXPECT_EQ(f.frequencyA.text, "1000");
  EXPECT_EQ(f.amplitudeA.text, "1000");
  // The amplitude slider runs inverted, with 0 at the top for the output maximum.
  EXPECT_EQ(f.amplitudeA.slider, 0);  // the top: the output maximum
  EXPECT_EQ(f.phase.text, "0");
  // Phase 0 sits at 50, the midpoint of -180…180.
  EXPECT_EQ(f.phase.slider, 50);
  EXPECT_EQ(dialog.Sweep().startA, "100");
  EXPECT_EQ(dialog.Sweep().duration, "1");
  EXPECT_EQ(dialog.Sampling().sampleRate, 2);
  EXPECT_EQ(dialog.RunCaption(), "Run");
  // An amplitude above the output's maximum shows the maximum.
  settings.amplitudeB = 5000;
  // Open reads the settings again, so the change to amplitudeB shows.
  dialog.Open();
  EXPECT_EQ(dialog.Function().amplitudeB.text, "1000");
}

TEST_F(GeneratorDialogTest, MultiTonesAndTheLibraryTakeBothChannels) {
  tones.a.count = 2;
  settings.sourceFileName = "old.tcf";
  host.onEdit = [this] { settings.sourceFileName = "made.tcf"; };
  // Choosing MultiTones on B sets both channels.
  dialog.ChooseWaveform(GC::B, kMultiTones);
  EXPECT_EQ(settings.waveformIndexA, kMultiTones);
  EXPECT_EQ(settings.waveformIndexB, kMultiTones);
  EXPECT_EQ(tones.a.count, 0);  // emptied before the editor opened
  EXPECT_EQ(host.editorOpenings, 1);
  EXPECT_EQ(dialog.Function().fileName, "made.tcf");
  EXPECT_TRUE(dialog.Function().enabled.browse);

  // Sine on A takes B off the pair.
  dialog.ChooseWaveform(GC::A, kSine);
  EXPECT_EQ(settings.waveformIndexB, kNone);
  EXPECT_FALSE(dialog.Function().enabled.browse);

  // WFLibrary asks for a file; a cancelled choice leaves no library.
  dialog.ChooseWaveform(GC::A, kWFLibrary);
  EXPECT_EQ(settings.waveformIndexB, kWFLibrary);
  // No file name is queued, so the file dialog is cancelled.
  ASSERT_FALSE(ui.fileRequests.empty());
  EXPECT_EQ(ui.fileRequests.back().filter, kLibraryFileFilter);
  EXPECT_EQ(library.pointCount, 0u);
  dialog.ChooseWaveform(GC::A, kSine);
  EXPECT_EQ(settings.waveformIndexB, kNone);
}

TEST_F(GeneratorDialogTest, TheBrowseButtonLoadsALibraryFile) {
  const std::string path = PathOf("saw.wfl");
  WriteText(path, "0,0,1\n1,1,0\n2,0,-1\n");
  ui.fileNames.push_back(path);
  dialog.ChooseWaveform(GC::A, kWFLibrary);
  // Three lines in the file give three points.
  EXPECT_EQ(library.pointCount, 3u);
  EXPECT_EQ(dialog.Function().fileName, path);
  const std::string one = PathOf("one.wfl");
  WriteText(one, "0,0,1\n");
  ui.fileNames.push_back(one);
  dialog.Browse();
  // A one-line file is refused with this message, and the library is emptied.
  EXPECT_EQ(ui.messages.back(), "The minimum number of data points allowed for each channel is 2.");
  EXPECT_EQ(library.pointCount, 0u);
}

TEST_F(GeneratorDialogTest, BoxesKeepTheirLimitsWithTheirMessages) {
  struct Case {
    const char* name;
    std::function<void(GeneratorDialog&)> act;
    std::function<const ValueBox&(const GeneratorDialog&)> box;
    const char* message;  // nullptr: none
    std::string text;
    int slider;
  };
  // These selectors tell each case which box to check.
  const auto freqA = [](const GeneratorDialog& d) -> const ValueBox& {
    return d.Function().frequencyA;
  };
  const auto ampA = [](const GeneratorDialog& d) -> const ValueBox& {
    return d.Function().amplitudeA;
  };
  const auto phase = [](const GeneratorDialog& d) -> const ValueBox& { return d.Function().phase; };
  const std::vector<Case> cases = {
      {"30000 Hz at 44100 Hz",
       [](GeneratorDialog& d) {
         d.SetFrequencyText(GC::A, "30000");
         d.LeaveFrequency(GC::A);
       },
       freqA, "Please input a value within 1~22050 Hz", "22050", 0},
      {"0 Hz",
       [](GeneratorDialog& d) {
         d.SetFrequencyText(GC::A, "0");
         d.LeaveFrequency(GC::A);
       },
       freqA, "Please input a value within 1~22050 Hz", "1", 100},
      {"slider at 50", [](GeneratorDialog& d) { d.MoveFrequencySlider(GC::A, 50); }, freqA, nullptr,
       "11025", 50},
      {"2000 mV",
       [](GeneratorDialog& d) {
         d.SetAmplitudeText(GC::A, "2000");
         d.LeaveAmplitude(GC::A);
       },
       ampA, "Please input a value within 1~1000 mV", "1000", 0},
      {"amplitude slider at 100", [](GeneratorDialog& d) { d.MoveAmplitudeSlider(GC::A, 100); },
       ampA, nullptr, "1", 100},
      {"phase slider at 25", [](GeneratorDialog& d) { d.MovePhaseSlider(25); }, phase, nullptr,
       "-90", 25},
      {"200 degrees", [](GeneratorDialog& d) { d.SetPhaseText("200"); }, phase,
       "Please input a value within -180~180 Degree", "180", 100},
      {"-45 degrees", [](GeneratorDialog& d) { d.SetPhaseText("-45"); }, phase, nullptr, "-45", 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // Each case reopens the dialog with cleared messages, so no case depends on an earlier one.
    dialog.Open();
    c.act(dialog);
    if (c.message != nullptr) {
      EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
    EXPECT_EQ(c.box(dialog).text, c.text);
    EXPECT_EQ(c.box(dialog).slider, c.slider);
  }
  // What the boxes hold reaches the settings when the pages apply.
  dialog.SetFrequencyText(GC::A, "440");
  dialog.LeaveFrequency(GC::A);
  // Changing the tab applies the page, which writes the box to the settings.
  dialog.ChangeTab();
  EXPECT_EQ(settings.frequencyA, 440u);
}

TEST_F(GeneratorDialogTest, EnablingFollowsChannelsSweepWaveformsAndTheOutput) {
  const FunctionPageState& f = dialog.Function();
  // Mono: nothing of channel B, and no phase.
  EXPECT_FALSE(f.enabled.waveformB);
  EXPECT_FALSE(f.amplitudeB.enabled);
  EXPECT_FALSE(f.frequencyB.enabled);
  EXPECT_FALSE(f.phase.enabled);

  dialog.ChooseChannels(1);
  dialog.ChooseWaveform(GC::B, kSquare);
  EXPECT_TRUE(f.enabled.waveformB);
  EXPECT_TRUE(f.frequencyB.enabled);
  EXPECT_TRUE(f.phase.enabled);  // two periodic waveforms at equal frequencies
  // Moving B's slider makes the two frequencies differ, so the phase turns off.
  dialog.MoveFrequencySlider(GC::B, 30);
  EXPECT_FALSE(f.phase.enabled);

  dialog.SetSweep(true);
  EXPECT_FALSE(f.frequencyA.enabled);
  EXPECT_TRUE(dialog.Sweep().enabled.common);
  EXPECT_TRUE(dialog.Sweep().enabled.b);
  // White noise on B turns off B's sweep fields.
  dialog.ChooseWaveform(GC::B, kWhiteNoise);
  EXPECT_FALSE(dialog.Sweep().enabled.b);
  EXPECT_TRUE(settings.sweepEnabled);

  // Running: every control that changes the signal.
  dialog.Run();
  EXPECT_EQ(host.toggles, 1);
  EXPECT_EQ(dialog.RunCaption(), "Stop");
  EXPECT_FALSE(f.enabled.waveformA);
  EXPECT_FALSE(f.amplitudeA.enabled);
  EXPECT_FALSE(f.enabled.sweep);
  EXPECT_FALSE(dialog.Sweep().enabled.common);
  EXPECT_FALSE(dialog.Sampling().enabled);
  // The second Run toggles the output back, so the sampling page is enabled again.
  dialog.Run();
  EXPECT_TRUE(dialog.Sampling().enabled);
}

TEST_F(GeneratorDialogTest, ALowerRateOrResolutionBringsTheValuesIntoRangeWithoutAMessage) {
  dialog.ChooseSampleRate(3);  // 48000 Hz
  dialog.SetFrequencyText(GC::A, "10000");
  dialog.LeaveFrequency(GC::A);
  dialog.SetSweepText(SweepField::EndA, "10000");
  dialog.LeaveSweepFrequency(SweepField::EndA);
  // At 11025 Hz the limit is 5512.5, kept as 5512. The frequency and the sweep end are both
  // clamped to it without a message.
  dialog.ChooseSampleRate(0);  // 11025 Hz
  EXPECT_EQ(settings.frequencyA, 5512u);
  EXPECT_EQ(dialog.Function().frequencyA.text, "5512");
  EXPECT_EQ(dialog.Function().frequencyA.slider, 0);
  EXPECT_EQ(settings.sweepEndA, 5512u);
  EXPECT_EQ(dialog.Sweep().endA, "5512");

  calibration.outputMax8 = 500;
  // With calibration.outputMax8 at 500, choosing resolution 0 clamps the 1000 mV amplitude to 500.
  dialog.ChooseResolution(0);
  EXPECT_EQ(settings.amplitudeA, 500u);
  EXPECT_EQ(dialog.Function().amplitudeA.text, "500");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GeneratorDialogTest, SweepPageLimitsAndLaws) {
  dialog.SetSweepText(SweepField::StartB, "0");
  dialog.LeaveSweepFrequency(SweepField::StartB);
  EXPECT_EQ(dialog.Sweep().startB, "1");
  dialog.SetDurationText("0");
  dialog.LeaveDuration();
  EXPECT_EQ(dialog.Sweep().duration, "1");
  dialog.SetDurationText("99999999999");
  dialog.LeaveDuration();
  // The duration is held to 2147483647, the top of the 32-bit signed range, and the message
  // repeats once for each bad entry.
  EXPECT_EQ(dialog.Sweep().duration, "2147483647");
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{"Please input a value within 1~22050 Hz",
                                      "Please enter an integer between 1 and 2147483647.",
                                      "Please enter an integer between 1 and 2147483647."}));
  dialog.SetLinear(GC::B, false);
  EXPECT_FALSE(settings.sweepLinearB);  // at once
  // The fields left in the boxes reach the settings when the dialog closes.
  dialog.Close();
  EXPECT_EQ(settings.sweepStartB, 1u);
  EXPECT_EQ(settings.sweepDuration, 2147483647u);
}

TEST_F(GeneratorDialogTest, SaveAsksTheDurationAndTheFileAndWritesByTheFilterChosen) {
  ui.fileNames.push_back("/tmp/tone");
  // Filter 1 chooses Text, and ".txt" is appended to the bare name. seconds comes from the host's
  // answer of 3.
  ui.fileFilters.push_back(1);
  dialog.Save();
  ASSERT_EQ(host.saved.size(), 1u);
  EXPECT_EQ(host.saved[0].path, "/tmp/tone.txt");
  EXPECT_EQ(host.saved[0].type, GeneratorFileType::Text);
  EXPECT_EQ(host.saved[0].seconds, 3u);
  EXPECT_EQ(ui.fileRequests.back().filter, kGeneratorFileFilter);

  // A sweep writes its own duration; a cancelled file dialog writes nothing.
  dialog.SetSweep(true);
  dialog.Save();
  // A sweep does not ask for a duration, and with no file name queued nothing is saved.
  EXPECT_EQ(host.durationAsked, 1);
  EXPECT_EQ(host.saved.size(), 1u);

  // Cancelling the duration stops before the file dialog.
  dialog.SetSweep(false);
  host.duration.reset();
  const std::size_t asked = ui.fileRequests.size();
  dialog.Save();
  EXPECT_EQ(ui.fileRequests.size(), asked);

  // A tone above the sample rate is refused before anything is asked.
  dialog.ChooseWaveform(GC::A, kMultiTones);
  // This tone exceeds the 44100 Hz rate, so Save refuses it with the message below and saves
  // nothing more.
  tones.a.count = 1;
  tones.a.tones[0] = {kSine, 50000, 1.0f};
  dialog.Save();
  EXPECT_EQ(ui.messages.back(),
            "The multitone file contains fundamental frequency outside the range 1~44100 Hz");
  EXPECT_EQ(host.saved.size(), 1u);
}

}  // namespace
}  // namespace quillon::generator
