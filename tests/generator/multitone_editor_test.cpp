// The "MultiTones Configuration" editor: adding and removing tones with
// their numbers, the 32-tone limit, the boxes' corrections, and Save and
// Load keeping the lists and the tones in step.
#include "generator/multitone_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/tone_file.h"
#include "platform/sim/scripted_ui.h"
#include "support/temp_dir.h"

namespace quillon::generator {
namespace {

using GC = GeneratorChannel;
using Lines = std::vector<std::string>;

// Gives each test a temporary folder, then opens the editor on the fixture's own tone lists,
// settings and scripted UI.
class MultitoneEditorTest : public quillon::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    editor.Open();
  }
  // Fills the waveform, frequency and amplitude boxes in that order, then adds the tone to the
  // given channel's list.
  void AddTone(GC channel, int code, const std::string& hz, const std::string& relative) {
    editor.ChooseWaveform(code);
    editor.SetFrequencyText(hz);
    editor.SetAmplitudeText(relative);
    editor.Add(channel);
  }

  ToneConfiguration tones;
  GeneratorSettings settings;
  platform::sim::ScriptedUi ui;
  // Declared last, so the tones, settings and ui it is built from are constructed before it.
  MultitoneEditor editor{tones, settings, ui};
};

TEST_F(MultitoneEditorTest, AddedTonesAreNumberedLinesAndPlayAtOnce) {
  // A source file name set before the adds must be cleared once the lists change.
  settings.sourceFileName = "old.tcf";
  AddTone(GC::A, kSine, "1000", "1.0");
  AddTone(GC::A, kWhiteNoise, "1000", "0.5");
  EXPECT_EQ(editor.List(GC::A).lines,
            (Lines{"1:Sine,1000Hz,1.000000", "2:WhiteNoise,---,0.500000"}));
  EXPECT_FALSE(editor.FrequencyEnabled());  // a noise has no frequency
  ASSERT_EQ(tones.a.count, 2);
  EXPECT_EQ(tones.a.tones[1].waveform, kWhiteNoise);
  EXPECT_FLOAT_EQ(tones.a.tones[1].relativeAmplitude, 0.5f);
  EXPECT_EQ(tones.b.count, 0);
  EXPECT_TRUE(settings.sourceFileName.empty());
  // The tone file lists channel A under #1 and B under #2, each line ended by a newline; the empty
  // B leaves #2 alone.
  EXPECT_EQ(FormatToneFile(tones), "#1\n1:Sine,1000Hz,1.000000\n2:WhiteNoise,---,0.500000\n#2\n");
}

TEST_F(MultitoneEditorTest, RemovingRenumbersAndTheLimitIs32) {
  // Four square tones on B at 100, 200, 300 and 400 Hz.
  for (int i = 0; i < 4; ++i) AddTone(GC::B, kSquare, std::to_string(100 * (i + 1)), "0.1");
  // Focusing the list selects its first line and enables Remove.
  editor.FocusList(GC::B);
  EXPECT_EQ(editor.List(GC::B).selection, 0);
  EXPECT_TRUE(editor.List(GC::B).removeEnabled);
  editor.Select(GC::B, 1);
  editor.Remove(GC::B);
  EXPECT_EQ(editor.List(GC::B).lines, (Lines{"1:Square,100Hz,0.100000", "2:Square,300Hz,0.100000",
                                             "3:Square,400Hz,0.100000"}));
  EXPECT_EQ(editor.List(GC::B).selection, 1);  // the next line takes the place
  EXPECT_EQ(tones.b.count, 3);
  EXPECT_EQ(tones.b.tones[1].frequency, 300u);
  editor.Select(GC::B, 2);
  editor.Remove(GC::B);
  // Removing the last line leaves nothing selected and Remove disabled.
  EXPECT_EQ(editor.List(GC::B).selection, -1);
  EXPECT_FALSE(editor.List(GC::B).removeEnabled);

  // 32 tones fill A; Add is disabled and a 33rd add leaves the list at 32 until one is removed.
  for (int i = 0; i < 32; ++i) AddTone(GC::A, kSine, "1000", "0.01");
  EXPECT_FALSE(editor.List(GC::A).addEnabled);
  AddTone(GC::A, kSine, "1000", "0.01");
  EXPECT_EQ(editor.List(GC::A).lines.size(), 32u);
  editor.Select(GC::A, 31);
  editor.Remove(GC::A);
  EXPECT_TRUE(editor.List(GC::A).addEnabled);
}

TEST_F(MultitoneEditorTest, BoxesCorrectTheirValues) {
  // The amplitude box clamps to 0..1 at once and without a message.
  editor.SetAmplitudeText("2");
  EXPECT_EQ(editor.AmplitudeText(), "1.0");
  editor.SetAmplitudeText("-1");
  EXPECT_EQ(editor.AmplitudeText(), "0");
  editor.SetAmplitudeText("0.25");
  EXPECT_EQ(editor.AmplitudeText(), "0.25");
  EXPECT_TRUE(ui.messages.empty());
  // The frequency box is only corrected on leaving it: 30000 becomes 22050 and 0 becomes 1, each
  // with a message.
  editor.SetFrequencyText("30000");
  editor.LeaveFrequency();
  EXPECT_EQ(editor.FrequencyText(), "22050");
  editor.SetFrequencyText("0");
  editor.LeaveFrequency();
  EXPECT_EQ(editor.FrequencyText(), "1");
  EXPECT_EQ(ui.messages, (Lines{"Please input a value within 1~22050 Hz",
                                "Please input a value within 1~22050 Hz"}));
}

TEST_F(MultitoneEditorTest, SaveAndLoadKeepListsAndTonesInStep) {
  AddTone(GC::A, kSine, "1000", "1.0");
  AddTone(GC::B, kPinkNoise, "", "0.5");
  const std::string path = PathOf("two.tcf");
  // The scripted UI answers the save dialog with this path; Save uses the save filter and keeps
  // the path as the source.
  ui.fileNames.push_back(path);
  editor.Save();
  EXPECT_EQ(ui.fileRequests.back().filter, kToneFileSaveFilter);
  EXPECT_EQ(ReadText(path), "#1\n1:Sine,1000Hz,1.000000\n#2\n1:PinkNoise,---,0.500000\n");
  EXPECT_EQ(settings.sourceFileName, path);

  // A file in the editor's hand, with an unnumbered line and 40 tones on B:
  // its lines as written, the first 32 of each channel.
  std::string text = "#1\n7:Square,250Hz,0.25\n#2\n";
  for (int i = 0; i < 40; ++i)
    text += std::to_string(i + 1) + ":Sine," + std::to_string(100 + i) + "Hz,0.1\n";
  const std::string big = PathOf("big.tcf");
  WriteText(big, text);
  ui.fileNames.push_back(big);
  // Load keeps each line as written, its number 7 included, takes the first 32 of B's 40 tones and
  // disables Add on B.
  editor.Load();
  EXPECT_EQ(ui.fileRequests.back().filter, kToneFileOpenFilter);
  EXPECT_EQ(editor.List(GC::A).lines, Lines{"7:Square,250Hz,0.25"});
  EXPECT_EQ(editor.List(GC::B).lines.size(), 32u);
  EXPECT_FALSE(editor.List(GC::B).addEnabled);
  EXPECT_EQ(tones.a.tones[0].frequency, 250u);
  EXPECT_EQ(tones.b.count, 32);
  EXPECT_EQ(settings.sourceFileName, big);

  // Not a tone file: the message, and nothing changes.
  const std::string bad = PathOf("bad.tcf");
  // This text, opening with #2, is refused; the lists and tones keep the previous file's contents.
  WriteText(bad, "#2\n1:Sine,1Hz,1\n");
  ui.fileNames.push_back(bad);
  editor.Load();
  EXPECT_EQ(ui.messages.back(), kNotToneFileMessage);
  EXPECT_EQ(editor.List(GC::A).lines, Lines{"7:Square,250Hz,0.25"});
  EXPECT_EQ(tones.b.count, 32);
}

}  // namespace
}  // namespace quillon::generator
