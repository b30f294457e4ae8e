/*
 * Tests the tone configuration file, a text form of the two channels' tone lists. FormatToneFile
 * writes a ToneConfiguration as text and ReadToneText reads text back into one. WriteToneFile and
 * ReadToneFile do the same on disk and also record the path in GeneratorSettings. SameTones
 * compares the counts and every fixed slot, so a read that only lowers a count and leaves stale
 * entries behind fails the comparison. Tones fills each channel in argument order, and ToneLines
 * makes numbered sine lines that are enough to overflow a channel.
 */
#include "generator/tone_file.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/waveform_labels.h"
#include "support/temp_dir.h"

namespace quillon::generator {
namespace {

// Counts and all 32 slots of each channel, the unused ones included.
bool SameTones(const ToneConfiguration& x, const ToneConfiguration& y) {
  // The loop runs over the whole fixed-size array, not up to count, so slots past the count must
  // match too. A read therefore has to reset the slots it does not fill.
  const auto sameList = [](const ToneList& p, const ToneList& q) {
    if (p.count != q.count) return false;
    for (std::size_t i = 0; i < p.tones.size(); ++i) {
      const ToneEntry& s = p.tones[i];
      const ToneEntry& t = q.tones[i];
      if (s.waveform != t.waveform || s.frequency != t.frequency ||
          s.relativeAmplitude != t.relativeAmplitude) {
        return false;
      }
    }
    return true;
  };
  return sameList(x.a, y.a) && sameList(x.b, y.b);
}

ToneConfiguration Tones(std::initializer_list<ToneEntry> a, std::initializer_list<ToneEntry> b) {
  ToneConfiguration tones;
  // count is post-incremented, so the first entry lands in slot 0 and count ends equal to the
  // number of entries given.
  for (const ToneEntry& t : a) tones.a.tones[static_cast<std::size_t>(tones.a.count++)] = t;
  for (const ToneEntry& t : b) tones.b.tones[static_cast<std::size_t>(tones.b.count++)] = t;
  return tones;
}

// n lines "i:Sine,i Hz,0.5" for i = 1 … n.
std::string ToneLines(int n) {
  std::string text;
  // Line i carries frequency i, so after a read the slot that holds a line shows which line it
  // was: slot 31 holds 32 when the first 32 lines were kept.
  for (int i = 1; i <= n; ++i) text += FormatToneLine(i, {kSine, std::uint32_t(i), 0.5f}) + "\n";
  return text;
}

TEST(ToneFile, WritesOneLinePerToneBetweenTheChannelMarks) {
  const ToneConfiguration tones = Tones({{kSine, 1000, 1.0f}, {kWhiteNoise, 0, 0.5f}}, {});
  // Each tone line sits under its channel's mark, and a noise waveform writes "---" in place of a
  // frequency.
  EXPECT_EQ(FormatToneFile(tones), "#1\n1:Sine,1000Hz,1.000000\n2:WhiteNoise,---,0.500000\n#2\n");
  // An empty configuration still writes both channel marks and nothing else.
  EXPECT_EQ(FormatToneFile(ToneConfiguration{}), "#1\n#2\n");
}

TEST(ToneFile, ReadsBothChannels) {
  ToneConfiguration tones;
  // Lines after "#2" go to channel B, and each channel counts its tones from its own first line.
  const ToneReadResult result = ReadToneText(
      "#1\n1:Sine,1000Hz,1.000000\n2:Square,3000Hz,0.330000\n#2\n1:PinkNoise,---,0.500000\n",
      tones);
  ASSERT_TRUE(result.ok());
  // Every token was used, so nothing is reported as ignored.
  EXPECT_EQ(result.ignoredLines, 0);
  EXPECT_TRUE(SameTones(
      tones, Tones({{kSine, 1000, 1.0f}, {kSquare, 3000, 0.33f}}, {{kPinkNoise, 0, 0.5f}})));
}

TEST(ToneFile, ReadingReplacesTheWholeConfiguration) {
  const ToneConfiguration before =
      Tones({{kSine, 1, 1.0f}, {kSine, 2, 1.0f}}, {{kSquare, 3, 1.0f}});
  struct Case {
    const char* text;
    ToneConfiguration expected;
  };
  // Every case starts from `before`, which has tones in both channels. An expected empty channel
  // therefore proves that the read cleared the old entries rather than keeping them.
  const Case cases[] = {
      {"#1", {}},
      {"#1\n#2\n", {}},
      // Without "#2" every line belongs to channel A.
      {"#1\n1:Triangle,5Hz,1\n2:Square,6Hz,1\n",
       Tones({{kTriangle, 5, 1.0f}, {kSquare, 6, 1.0f}}, {})},
      // Tokens, not lines: any whitespace separates them, CR LF included;
      // a second "#2" is just a tone line of channel B.
      {"  \r\n#1\r\n\t1:Triangle,5Hz,1 #2\r\n#2\r\n",
       Tones({{kTriangle, 5, 1.0f}}, {{kUnknownWaveform, 0, 0.0f}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ToneConfiguration tones = before;
    // All of these succeed, including the last, whose stray "#2" is read as a tone line with an
    // unknown label and zero frequency and amplitude.
    EXPECT_TRUE(ReadToneText(c.text, tones).ok());
    EXPECT_TRUE(SameTones(tones, c.expected));
  }
}

TEST(ToneFile, AnythingButHashOneFirstKeepsTheConfiguration) {
  const ToneConfiguration before = Tones({{kSine, 1, 1.0f}}, {{kSquare, 3, 1.0f}});
  // Each text fails to start with the exact token "#1": empty or blank text, a start at "#2" or at
  // a tone line, a mark with another number, and "#1x", whose token is longer.
  for (const char* text :
       {"", " \n ", "#2\n1:Sine,1Hz,1\n", "1:Sine,1Hz,1\n#1\n", "#10\n", "#1x"}) {
    SCOPED_TRACE(text);
    ToneConfiguration tones = before;
    const ToneReadResult result = ReadToneText(text, tones);
    // Each refusal gives the same message and leaves both channels as they were.
    EXPECT_EQ(result.error, kNotToneFileMessage);
    EXPECT_TRUE(SameTones(tones, before));
  }
}

TEST(ToneFile, EachChannelKeepsItsFirst32Lines) {
  ToneConfiguration tones;
  const ToneReadResult result =
      ReadToneText("#1\n" + ToneLines(40) + "#2\n" + ToneLines(33), tones);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.ignoredLines, 8 + 1);
  ASSERT_EQ(tones.a.count, kMaxTones);
  ASSERT_EQ(tones.b.count, kMaxTones);  // "#2" after the excess still switches
  // Frequencies count from 1, so slot 31 holding 32 shows that the first 32 lines were kept and
  // the later ones dropped.
  EXPECT_EQ(tones.a.tones[31].frequency, 32u);
  EXPECT_EQ(tones.b.tones[31].frequency, 32u);
}

TEST(ToneFile, FullConfigurationSurvivesWriteAndRead) {
  ToneConfiguration tones;
  const int codes[] = {kSine, kSquare, kTriangle, kSawTooth, kWhiteNoise, kPinkNoise};
  for (int i = 0; i < kMaxTones; ++i) {
    const int code = codes[i % 6];
    const bool noise = code == kWhiteNoise || code == kPinkNoise;
    // A's amplitudes step by 1/32 and B's fall by 0.25 from 1 down to −6.75. Every one of these is
    // exact in binary and in six decimals, so the round trip can compare exactly. Noise tones get
    // frequency 0 because they are written as "---", which reads back as 0.
    tones.a.tones[std::size_t(i)] = {code, noise ? 0u : 100u * std::uint32_t(i), 0.03125f * i};
    tones.b.tones[std::size_t(i)] = {code, noise ? 0u : 40000u - std::uint32_t(i),
                                     1.0f - 0.25f * i};
  }
  // Every slot is in use, so the round trip covers the whole array.
  tones.a.count = tones.b.count = kMaxTones;

  ToneConfiguration read;
  // Formatting and reading back must reproduce every slot of both channels.
  ASSERT_TRUE(ReadToneText(FormatToneFile(tones), read).ok());
  EXPECT_TRUE(SameTones(read, tones));
}

class ToneFileOnDisk : public testing::TempDirTest {};

TEST_F(ToneFileOnDisk, WriteAndReadSetTheSourceFileName) {
  const ToneConfiguration tones = Tones({{kSine, 1000, 1.0f}}, {{kPinkNoise, 0, 0.5f}});
  const std::string path = PathOf("tones.tcf");
  GeneratorSettings settings;

  // std::nullopt means the write succeeded, and only then is the source file name set.
  EXPECT_EQ(WriteToneFile(path, tones, settings), std::nullopt);
  EXPECT_EQ(settings.sourceFileName, path);
  // The file holds exactly the text FormatToneFile gives.
  EXPECT_EQ(ReadText(path), FormatToneFile(tones));

  // The name is cleared so that the read has to set it on its own.
  settings.sourceFileName.clear();
  ToneConfiguration read;
  EXPECT_EQ(ReadToneFile(path, read, settings), std::nullopt);
  EXPECT_EQ(settings.sourceFileName, path);
  EXPECT_TRUE(SameTones(read, tones));
}

TEST_F(ToneFileOnDisk, FailuresLeaveConfigurationAndSourceFileName) {
  const ToneConfiguration before = Tones({{kSine, 1000, 1.0f}}, {});
  ToneConfiguration tones = before;
  GeneratorSettings settings;
  settings.sourceFileName = "earlier.tcf";

  // A file that cannot be opened: silently nothing; a folder: refused.
  EXPECT_EQ(ReadToneFile(PathOf("missing.tcf"), tones, settings), std::nullopt);
  // PathOf("") names the temporary folder itself, so the read is refused as not a regular file.
  EXPECT_EQ(ReadToneFile(PathOf(""), tones, settings),
            "The tone configuration file " + PathOf("") + " is not a regular file.");

  WriteText(PathOf("other.txt"), "hello\n");
  // A regular file whose first token is not "#1" gives the same message as ReadToneText.
  EXPECT_EQ(ReadToneFile(PathOf("other.txt"), tones, settings), kNotToneFileMessage);

  // The parent folder does not exist, so the file cannot be created.
  EXPECT_EQ(WriteToneFile(PathOf("no/such/folder.tcf"), tones, settings),
            kToneFileCreateFailedMessage);

  // None of the four failures touched the tones or replaced the earlier source file name.
  EXPECT_TRUE(SameTones(tones, before));
  EXPECT_EQ(settings.sourceFileName, "earlier.tcf");
}

}  // namespace
}  // namespace quillon::generator
