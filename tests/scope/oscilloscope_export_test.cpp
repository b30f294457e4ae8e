/*
 * Tests the oscilloscope text export: the format that WriteOscilloscopeExport writes,
 * ExportOscilloscope writing it to a file, and ExportFileName's extension rule. SetChannel gives a
 * channel ±1000 full scale with code 9 and takes the zero level from ChannelScale::ZeroLevel.
 * SetRecord sets the channel mask, sampling rate and sample count. The expected text is four CRLF
 * header lines and a column heading for the channels present. Each sample then gets one line
 * holding its index, its time i / rate and each channel's volts, (count − zero level) ×
 * VoltsPerCount, printed as printf's %f prints them.
 */
#include "scope/oscilloscope_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "document/fake_document_host.h"
#include "instrument/instrument.h"
#include "support/temp_dir.h"

namespace quillon::scope {
namespace {

// A document holding a record set up field by field.
class OscilloscopeExportTest : public testing::TempDirTest {
 protected:
  // Full scale ±1000 mV, the zero level in the middle.
  void SetChannel(document::ChannelScale& channel, std::int32_t& zeroLevel, int bits,
                  std::vector<std::uint16_t> samples) {
    channel.bits = static_cast<std::uint8_t>(bits);
    channel.fullScaleMax = 1000;
    channel.fullScaleMin = -1000;
    channel.exponentCode = 9;
    channel.samples = std::move(samples);
    // The zero level is stored in the document field the export reads, not kept in the channel.
    zeroLevel = channel.ZeroLevel();
  }
  void SetRecord(int mask, std::uint32_t rate, std::uint32_t count) {
    doc.channelMask = static_cast<panel::ChannelMask>(mask);
    doc.waveHeader.format.samplesPerSec = rate;
    doc.sampleCount = count;
  }
  std::string Export() const {
    std::string text;
    WriteOscilloscopeExport(doc, text);
    return text;
  }

  instrument::Instrument instrument;
  document::FakeDocumentHost host;
  document::CLumetraDoc doc{instrument, host};
};

TEST_F(OscilloscopeExportTest, OneChannelEightBitRecord) {
  // k = 2000 mV / 256 per count, zero level 128.
  SetChannel(doc.channelA, doc.zeroLevelA, 8, {128, 130, 0});
  // Mask 1 selects channel A alone, 2 selects B alone and 3 selects both, as the later tests show.
  SetRecord(1, 44100, 3);
  ASSERT_EQ(doc.zeroLevelA, 128);

  // One count is 2000 / 256 = 7.8125 mV. So 130 gives 2 × 7.8125 mV = 0.015625 V and 0 gives −128
  // counts = −1 V. Times are 1/44100 ≈ 0.0000227 and 2/44100 ≈ 0.0000454, rounded to six places.
  EXPECT_EQ(Export(),
            "Data Points\r\n"
            "Sampling Frequency=44100 Hz\r\n"
            "Sampling Resolution=8 Bits\r\n"
            "Total Data Points=3\r\n"
            "No.,     Time (S),     Channel A (V)\r\n"
            "0,   0.000000,   0.000000\r\n"
            "1,   0.000023,   0.015625\r\n"
            "2,   0.000045,   -1.000000\r\n");
}

TEST_F(OscilloscopeExportTest, ChannelBAloneTakesItsResolutionAndSamples) {
  SetChannel(doc.channelA, doc.zeroLevelA, 16, {1, 1});
  SetChannel(doc.channelB, doc.zeroLevelB, 8, {192, 64});
  // A's 16-bit setting is ignored here: resolution, column and samples all come from B, where 192
  // − 128 = 64 counts is +0.5 V.
  SetRecord(2, 8000, 2);

  EXPECT_EQ(Export(),
            "Data Points\r\n"
            "Sampling Frequency=8000 Hz\r\n"
            "Sampling Resolution=8 Bits\r\n"
            "Total Data Points=2\r\n"
            "No.,     Time (S),     Channel B (V)\r\n"
            "0,   0.000000,   0.500000\r\n"
            "1,   0.000125,   -0.500000\r\n");
}

TEST_F(OscilloscopeExportTest, TwoChannelsGiveFourColumnsAThenB) {
  SetChannel(doc.channelA, doc.zeroLevelA, 16, {32768, 49152});
  SetChannel(doc.channelB, doc.zeroLevelB, 16, {16384, 32768});
  SetRecord(3, 96000, 2);

  // At 16 bits the zero level is 32768 and one count is 2000 / 65536 mV, so 49152 − 32768 = 16384
  // counts is +0.5 V. Time 1/96000 ≈ 0.0000104 prints as 0.000010.
  EXPECT_EQ(Export(),
            "Data Points\r\n"
            "Sampling Frequency=96000 Hz\r\n"
            "Sampling Resolution=16 Bits\r\n"
            "Total Data Points=2\r\n"
            "No.,     Time (S),     Channel A (V),     Channel B (V)\r\n"
            "0,   0.000000,   0.000000,   -0.500000\r\n"
            "1,   0.000010,   0.500000,   0.000000\r\n");
}

TEST_F(OscilloscopeExportTest, EmptyRecordWritesTheHeaderOnly) {
  SetRecord(1, 44100, 0);
  // With a count of 0 nothing follows the column heading.
  EXPECT_EQ(Export(),
            "Data Points\r\n"
            "Sampling Frequency=44100 Hz\r\n"
            "Sampling Resolution=16 Bits\r\n"
            "Total Data Points=0\r\n"
            "No.,     Time (S),     Channel A (V)\r\n");
}

// Every 16-bit count on odd scales and rates, against printf itself: the
// volts per count of a 16-bit channel is a short binary fraction, so many
// values fall exactly halfway between two printed ones; a rate of 0 gives
// infinite and undefined times, a huge scale numbers of 19 digits.
TEST_F(OscilloscopeExportTest, SampleLinesReadAsPrintfWritesThem) {
  std::vector<std::uint16_t> all(65536);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint16_t>(i);
  struct Scale {
    std::int32_t max, min;
    std::uint8_t code;
    std::uint32_t rate;
  };
  // The cases include a reversed scale (max below min), a rate of 0 and a large code.
  for (const Scale s : {Scale{1000, -1000, 9, 44100}, Scale{5, -3, 12, 11025},
                        Scale{-1000, 1000, 6, 7}, Scale{1, -1, 15, 0}, Scale{3, -1, 30, 3}}) {
    SetChannel(doc.channelA, doc.zeroLevelA, 16, all);
    SetChannel(doc.channelB, doc.zeroLevelB, 16, all);
    doc.channelB.fullScaleMax = s.max;
    doc.channelB.fullScaleMin = s.min;
    doc.channelB.exponentCode = s.code;
    // This differs from the channel's own zero level, so the export must take B's offset from the
    // document's zeroLevelB.
    doc.zeroLevelB = 1234;
    SetRecord(3, s.rate, 65536);

    const std::string text = Export();
    std::string expected;
    const float ka = doc.channelA.VoltsPerCount();
    const float kb = doc.channelB.VoltsPerCount();
    for (int i = 0; i < 65536; ++i) {
      char line[256];
      // The expected values use float arithmetic widened to double, so the export's float rounding
      // must match step for step.
      std::snprintf(line, sizeof line, "%d,   %f,   %f,   %f\r\n", i,
                    double(static_cast<float>(i) / static_cast<float>(s.rate)),
                    double(static_cast<float>(i - doc.zeroLevelA) * ka),
                    double(static_cast<float>(i - doc.zeroLevelB) * kb));
      expected += line;
    }
    // The 15 skips the 13 characters of "Channel B (V)" and the CRLF, leaving only the sample
    // lines.
    const std::size_t body = text.find("Channel B (V)\r\n") + 15;
    ASSERT_EQ(text.substr(body), expected) << s.max << " " << s.min << " " << int(s.code);
  }
}

TEST_F(OscilloscopeExportTest, ADamagedRecordStopsAtItsShortestBuffer) {
  SetChannel(doc.channelA, doc.zeroLevelA, 8, {128, 128, 128});
  SetChannel(doc.channelB, doc.zeroLevelB, 8, {128});
  SetRecord(3, 100, 3);
  const std::string text = Export();
  EXPECT_NE(text.find("Total Data Points=3\r\n"), std::string::npos);
  // The header still reports 3, but only one line is written, because B holds a single sample.
  EXPECT_TRUE(text.ends_with("(V)\r\n0,   0.000000,   0.000000,   0.000000\r\n"));
}

TEST_F(OscilloscopeExportTest, ExportWritesTheFileOrReportsIt) {
  SetChannel(doc.channelA, doc.zeroLevelA, 8, {130});
  SetRecord(1, 44100, 1);
  const std::string path = PathOf("scope.txt");
  // Success returns no message, and the file holds exactly the text that WriteOscilloscopeExport
  // produces.
  EXPECT_EQ(ExportOscilloscope(path, doc), std::nullopt);
  EXPECT_EQ(ReadText(path), Export());

  // A path inside a missing directory gives the create-failed message.
  EXPECT_EQ(ExportOscilloscope(PathOf("no/such/scope.txt"), doc), kExportCreateFailedMessage);
}

// Only the last path component counts: a dot in a directory name doesn't stop ".txt" being added,
// but a trailing or leading dot in the file name does.
TEST(ExportFileName, AddsTxtToANameWithoutAnyDot) {
  const std::pair<std::string, std::string> cases[] = {
      {"scope", "scope.txt"},
      {"scope.txt", "scope.txt"},
      {"scope.csv", "scope.csv"},
      {"scope.", "scope."},
      {"/home/me/scope", "/home/me/scope.txt"},
      {"/home/me/data.d/scope", "/home/me/data.d/scope.txt"},
      {"/home/me/.scope", "/home/me/.scope"},
  };
  for (const auto& [chosen, written] : cases) EXPECT_EQ(ExportFileName(chosen), written);
}

}  // namespace
}  // namespace quillon::scope
