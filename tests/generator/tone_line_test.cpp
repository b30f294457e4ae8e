/*
 * Tests the conversion of one tone line, "position:waveform,frequency,amplitude", to and from a
 * ToneEntry, and the waveform label list both directions share. ParseToneLine never fails: a field
 * it cannot read gives kUnknownWaveform or zero. The cases fix how fields are trimmed, that labels
 * match exactly, how only leading numbers are read with saturation, and how a missing ':' or ','
 * leaves the fields after it empty. Floats are compared exactly, so each expected amplitude is the
 * nearest float to its text.
 */
#include "generator/tone_line.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/waveform_labels.h"

namespace quillon::generator {
namespace {

// One input line and the three fields it must produce.
struct LineCase {
  std::string line;
  int waveform;
  std::uint32_t frequency;
  float amplitude;
};

TEST(ParseToneLine, ReadsLabelLeadingIntegerAndNumber) {
  // Frequency reads only leading digits, so "1e3Hz" gives 1 while the amplitude reads "5e-1" as
  // 0.5. "+-1" has no leading number and gives 0. Non-finite, overflowing and underflowing
  // amplitudes all come out as 0.
  const LineCase cases[] = {
      {"7:Square,250Hz,0.25", kSquare, 250, 0.25f},  // the position plays no part
      {"1:Sine,1000Hz,1.000000", kSine, 1000, 1.0f},
      {"2:WhiteNoise,---,0.500000", kWhiteNoise, 0, 0.5f},
      {"1:PinkNoise,---,0.5", kPinkNoise, 0, 0.5f},
      {"3 :  Triangle ,\t40Hz , 0.3 ", kTriangle, 40, 0.3f},  // fields are trimmed
      {"1:MultiTones,5Hz,1", kMultiTones, 5, 1.0f},
      {"1:sine,1000Hz,1", kUnknownWaveform, 1000, 1.0f},  // labels match exactly
      {"1:Sine,1000,+0.5xyz", kSine, 1000, 0.5f},         // leading numbers only
      {"1:Sine,1000Hz,-0.5", kSine, 1000, -0.5f},
      {"1:Sine,1e3Hz,5e-1", kSine, 1, 0.5f},
      {"1:Sine,-5Hz,+-1", kSine, 0, 0.0f},
      {"1:Sine,99999999999Hz,1e40", kSine, 4294967295u, 0.0f},  // saturates; no inf
      {"1:Sine,1000Hz,nan", kSine, 1000, 0.0f},
      {"1:Sine,1000Hz,inf", kSine, 1000, 0.0f},
      {"1:Sine,1000Hz,1e-400", kSine, 1000, 0.0f},
      {"1:Sine,1000Hz,", kSine, 1000, 0.0f},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    // There is no error result: whatever the text, a ToneEntry comes back.
    const ToneEntry tone = ParseToneLine(c.line);
    EXPECT_EQ(tone.waveform, c.waveform);
    EXPECT_EQ(tone.frequency, c.frequency);
    EXPECT_EQ(tone.relativeAmplitude, c.amplitude);
  }
}

TEST(ParseToneLine, MissingDelimitersLeaveTheFieldsAfterThemEmpty) {
  // In the last case the length 13 keeps the embedded '\0' inside the string. The waveform field
  // then ends in that byte and matches no label, while the fields after the comma still read.
  const LineCase cases[] = {
      {"Sine,1000Hz,0.5", kSine, 1000, 0.5f},  // no position at all
      {"1:Sine,1000Hz", kSine, 1000, 0.0f},
      {"1:Sine", kSine, 0, 0.0f},
      {"Sine", kSine, 0, 0.0f},
      {"", kUnknownWaveform, 0, 0.0f},
      {":,,", kUnknownWaveform, 0, 0.0f},
      {"a,7:Sine,9", kUnknownWaveform, 7, 9.0f},  // "," before ":": W is empty
      {std::string("1:Sine\0,5Hz,1", 13), kUnknownWaveform, 5, 1.0f},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const ToneEntry tone = ParseToneLine(c.line);
    EXPECT_EQ(tone.waveform, c.waveform);
    EXPECT_EQ(tone.frequency, c.frequency);
    EXPECT_EQ(tone.relativeAmplitude, c.amplitude);
  }
}

TEST(FormatToneLine, WritesDashesForNoiseAndSixDecimals) {
  EXPECT_EQ(FormatToneLine(1, {kSine, 1000, 1.0f}), "1:Sine,1000Hz,1.000000");
  // Noise writes "---" whatever frequency it holds, so 440 does not survive a write and read.
  EXPECT_EQ(FormatToneLine(2, {kWhiteNoise, 440, 0.5f}), "2:WhiteNoise,---,0.500000");
  EXPECT_EQ(FormatToneLine(3, {kPinkNoise, 0, 0.33f}), "3:PinkNoise,---,0.330000");
  // 4294967295 is the largest 32-bit value and is written in full.
  EXPECT_EQ(FormatToneLine(32, {kSawTooth, 4294967295u, 0.0078125f}),
            "32:SawTooth,4294967295Hz,0.007812");  // printf rounds ties to even
  EXPECT_EQ(FormatToneLine(4, {kSquare, 50, -0.25f}), "4:Square,50Hz,-0.250000");
  // Codes outside the list play as silence and are written as such.
  EXPECT_EQ(FormatToneLine(5, {kUnknownWaveform, 50, 0.25f}), "5:None,50Hz,0.250000");
  // 99 is past the end of the label list and is written like kUnknownWaveform.
  EXPECT_EQ(FormatToneLine(6, {99, 50, 0.25f}), "6:None,50Hz,0.250000");
}

TEST(WaveformLabels, EveryLabelNamesItsOwnCode) {
  // Each code's label must read back as that same code, which also means no two codes share a
  // label.
  for (int code = 0; code < static_cast<int>(kWaveformLabels.size()); ++code) {
    EXPECT_EQ(WaveformCodeOfLabel(WaveformLabel(code)), code);
  }
  EXPECT_EQ(WaveformLabel(kWFLibrary), "WFLibrary");
}

}  // namespace
}  // namespace quillon::generator
