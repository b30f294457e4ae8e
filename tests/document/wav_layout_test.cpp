// The written layout, byte for byte, against files composed by hand from the
// format's table; and records surviving a write and a read.
#include <gtest/gtest.h>

#include <string>

#include "document/wav_file.h"
#include "document/wav_test_support.h"

namespace quillon::document {
namespace {

using test::Bytes;

// Builds a ChannelScale from its fields in declaration order: bits, full-scale max and min,
// exponent code and samples.
ChannelScale Scale(std::uint8_t bits, std::int32_t max, std::int32_t min, std::uint8_t code,
                   std::vector<std::uint16_t> samples) {
  return {bits, max, min, code, std::move(samples)};
}

WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  // Block align is channels × bytes per sample and bytes per second is rate × align, so Pcm(2,
  // 44100, 16) gives 4 and 176400.
  const auto align = static_cast<std::uint16_t>(channels * BytesPerSample(bits));
  return {1, channels, rate, rate * align, align, bits, 0};
}

// Two channels of 16 bits at 44100 Hz, ±1 V and ±25 V, notes of odd length.
WavRecord StereoWithNotes() {
  WavRecord r;
  r.channelMask = panel::ChannelMask::AB;
  r.intervalMantissa = 22675;
  r.intervalCode = 3;
  r.sampleCount = 2;
  r.channelA = Scale(16, 1000, -1000, 9, {32769, 0});
  r.channelB = Scale(16, 2500, -2500, 8, {65535, 32768});
  r.zeroLevelA = r.zeroLevelB = 32768;
  r.waveHeader.format = Pcm(2, 44100, 16);
  r.notes = "Hi!";
  return r;
}

const Bytes kStereoWithNotesFile = {
    'R',  'I',  'F',  'F',  0x60, 0,    0,    0,    'W',  'A',  'V',  'E',  // RIFF size D+S+44 = 96
    'f',  'm',  't',  ' ',  16,   0,    0,    0,                            //
    1,    0,    2,    0,    0x44, 0xAC, 0,    0,    0x10, 0xB1, 0x02, 0,
    4,    0,    16,   0,                             // PCM, 2 ch, 44100, 176400
    'd',  'a',  't',  'a',  8,    0,    0,    0,     //
    0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00,  // A, B; A, B: sign flipped
    'L',  'I',  'S',  'T',  44,   0,    0,    0,    'I',  'N',  'F',  'O',  // S = L+I+20+1 = 44
    'I',  'B',  'I',  'N',  20,   0,    0,    0,                            //
    3,    0x93, 0x58, 3,                                                    // mask, 22675, code 3
    16,   0xE8, 0x03, 0x18, 0xFC, 9,                                      // A: +1000/−1000 code 9
    16,   0xC4, 0x09, 0x3C, 0xF6, 8,                                      // B: +2500/−2500 code 8
    '0',  '1',  '.',  '0',                                                //
    'I',  'C',  'M',  'T',  3,    0,    0,    0,    'H',  'i',  '!',  0,  // notes and their pad
};

// One channel of 8 bits at 8000 Hz, an odd number of samples, no notes.
WavRecord MonoOddNoNotes() {
  WavRecord r;
  r.channelMask = panel::ChannelMask::A;
  r.intervalMantissa = 12500;
  r.intervalCode = 4;
  r.sampleCount = 3;
  r.channelA = Scale(8, 500, -500, 10, {128, 255, 0});
  // Channel B lies outside the mask, and its fields are not part of the expected file.
  r.channelB = Scale(8, 0, 0, 12, {0, 0, 0});
  r.zeroLevelA = 128;
  r.zeroLevelB = 0;
  r.waveHeader.format = Pcm(1, 8000, 8);
  return r;
}

const Bytes kMonoOddNoNotesFile = {
    'R',  'I',  'F',  'F',  82,   0,    0, 0, 'W',  'A',  'V', 'E',  // D+S+44+1 = 82
    'f',  'm',  't',  ' ',  16,   0,    0, 0,                        //
    1,    0,    1,    0,    0x40, 0x1F, 0, 0, 0x40, 0x1F, 0,   0,
    1,    0,    8,    0,                                             // PCM, 1 ch, 8000, 8000
    'd',  'a',  't',  'a',  3,    0,    0, 0,                        //
    0x80, 0xFF, 0x00, 0,                                             // samples and the pad
    'L',  'I',  'S',  'T',  34,   0,    0, 0, 'I',  'N',  'F', 'O',  // S = I+20 = 34
    'I',  'B',  'I',  'N',  14,   0,    0, 0,                        //
    1,    0xD4, 0x30, 4,                                             // mask, 12500, code 4
    8,    0xF4, 0x01, 0x0C, 0xFE, 10,                                // A: +500/−500 code 10
    '0',  '1',  '.',  '0',                                           //
    'I',  'C',  'M',  'T',  0,    0,    0, 0,                        // written even when empty
};

// Each case pairs a builder of the record with the bytes it must encode to and the duration read
// back.
struct GoldenCase {
  const char* name;
  WavRecord (*record)();
  const Bytes* file;
  float duration;  // seconds the reader derives from the file's rate
};

class GoldenFile : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFile, IsWrittenByteForByte) {
  // Encoding must reproduce the hand-composed bytes exactly, pads and chunk sizes included.
  EXPECT_EQ(EncodeWavDocument(GetParam().record()), *GetParam().file);
}

TEST_P(GoldenFile, ReadsBackAsTheRecord) {
  const WavReadResult read = ReadWavDocument(*GetParam().file);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  EXPECT_FALSE(read.error);
  EXPECT_TRUE(read.warnings.empty());

  // The reader also fills fields the builders leave at their defaults, namely the RIFF size, the
  // data size and the duration, so they are set before comparing.
  WavRecord expected = GetParam().record();
  expected.waveHeader.riffSize = static_cast<std::uint32_t>(GetParam().file->size() - 8);
  // The data size excludes the pad: 4 × 2 = 8 bytes for the stereo record and 1 × 3 = 3 for the
  // mono one.
  expected.waveHeader.dataSize = expected.waveHeader.format.blockAlign * expected.sampleCount;
  expected.recordDuration = GetParam().duration;
  EXPECT_EQ(*read.record, expected);
}

// Durations are sample count × mantissa × 10^(code − 12): 2 × 22.675 µs and 3 × 125 µs.
INSTANTIATE_TEST_SUITE_P(
    WavLayout, GoldenFile,
    ::testing::Values(GoldenCase{"StereoWithNotes", StereoWithNotes, &kStereoWithNotesFile,
                                 static_cast<float>(2 * 22675e-9)},
                      GoldenCase{"MonoOddNoNotes", MonoOddNoNotes, &kMonoOddNoNotesFile,
                                 static_cast<float>(3 * 12500e-8)}),
    [](const auto& info) { return std::string(info.param.name); });

// A channel-B-only record keeps its one channel in the file; read back, B
// shows those samples with A's zero level.
TEST(WavLayout, ChannelBOnlyRecordReadsBackWithBShowingTheFileChannel) {
  WavRecord r = MonoOddNoNotes();
  // Only the mask and channel B change, so the file still holds one channel, written from B's
  // samples.
  r.channelMask = panel::ChannelMask::B;
  r.channelB = Scale(8, 300, -300, 10, {128, 255, 0});

  const Bytes file = EncodeWavDocument(r);
  const WavReadResult read = ReadWavDocument(file);
  ASSERT_TRUE(read.record);
  EXPECT_EQ(file[68], 2);  // the IBIN mask: 44 + 3 samples + pad + LIST, INFO and IBIN headers
  EXPECT_EQ(read.record->channelMask, panel::ChannelMask::B);
  EXPECT_EQ(read.record->channelB.samples, (std::vector<std::uint16_t>{128, 255, 0}));
  EXPECT_EQ(read.record->channelB.fullScaleMax, 300);
  EXPECT_EQ(read.record->channelB.fullScaleMin, -300);
  // The file carries one zero level, so B takes A's.
  EXPECT_EQ(read.record->zeroLevelB, read.record->zeroLevelA);
  // Encoding the record read back gives the same bytes, so a B-only record loses nothing.
  EXPECT_EQ(EncodeWavDocument(*read.record), file);
}

// Whatever a file of ours holds survives reading and writing it again.
TEST(WavLayout, WritingWhatWasReadGivesTheSameFile) {
  WavRecord longNotes = StereoWithNotes();
  // 1023 characters is the most that notes keep.
  longNotes.notes = std::string(1023, 'n');
  WavRecord eightBitStereo = StereoWithNotes();
  eightBitStereo.waveHeader.format = Pcm(2, 96000, 8);
  // A covers the extremes 0 and 255, and B runs the same range downward.
  eightBitStereo.channelA = Scale(8, 3276, -3276, 9, {0, 1, 254, 255});
  eightBitStereo.channelB = Scale(8, 1, -1, 12, {255, 128, 127, 0});
  eightBitStereo.sampleCount = 4;
  WavRecord negativeScale = MonoOddNoNotes();
  negativeScale.channelA.fullScaleMax = -5;  // mantissas are signed in the file
  // −32768 is the smallest value a signed 16-bit mantissa holds.
  negativeScale.channelA.fullScaleMin = -32768;

  for (const WavRecord& r :
       {StereoWithNotes(), MonoOddNoNotes(), longNotes, eightBitStereo, negativeScale}) {
    const Bytes file = EncodeWavDocument(r);
    const WavReadResult read = ReadWavDocument(file);
    ASSERT_TRUE(read.record) << read.error.value_or("");
    EXPECT_EQ(read.record->channelA.samples, r.channelA.samples);
    EXPECT_EQ(read.record->channelA.fullScaleMax, r.channelA.fullScaleMax);
    EXPECT_EQ(read.record->channelA.fullScaleMin, r.channelA.fullScaleMin);
    EXPECT_EQ(read.record->notes, r.notes);
    // Beyond the checked fields, re-encoding the record read back must rebuild the file exactly.
    EXPECT_EQ(EncodeWavDocument(*read.record), file);
  }
}

TEST(WavLayout, RefusesARecordItCannotDescribe) {
  WavRecord fewerSamples = StereoWithNotes();
  // Three samples are declared while each channel holds two.
  fewerSamples.sampleCount = 3;
  WavRecord wrongAlignment = StereoWithNotes();
  // A 16-bit stereo format needs an alignment of 4.
  wrongAlignment.waveHeader.format.blockAlign = 2;
  WavRecord threeChannels = StereoWithNotes();
  threeChannels.waveHeader.format = Pcm(3, 44100, 16);
  // Each inconsistency makes EncodeWavDocument throw std::invalid_argument instead of producing
  // bytes.
  for (const WavRecord& r : {fewerSamples, wrongAlignment, threeChannels}) {
    EXPECT_THROW(EncodeWavDocument(r), std::invalid_argument);
  }
}

class WavFileTest : public test::TempDirTest {};

TEST_F(WavFileTest, WritesAndReadsThroughTheFileSystem) {
  const std::string path = PathOf("doc.wav");
  ASSERT_EQ(WriteWavDocumentFile(path, StereoWithNotes()), std::nullopt);
  // The file on disk matches the golden bytes exactly.
  EXPECT_EQ(ReadAll(path), kStereoWithNotesFile);

  const WavReadResult read = ReadWavDocumentFile(path);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  EXPECT_EQ(EncodeWavDocument(*read.record), kStereoWithNotesFile);
}

TEST_F(WavFileTest, AFileThatCannotBeCreatedIsReported) {
  // The parent directory does not exist, so creation fails and the result is kCreateFailedMessage.
  EXPECT_EQ(WriteWavDocumentFile(PathOf("missing/doc.wav"), StereoWithNotes()),
            std::optional<std::string>(kCreateFailedMessage));
  EXPECT_TRUE(std::filesystem::is_empty(dir));  // no temporary left behind
}

TEST_F(WavFileTest, ReadingAFileThatIsNotThereSaysSo) {
  const WavReadResult read = ReadWavDocumentFile(PathOf("absent.wav"));
  EXPECT_FALSE(read.record);
  // A missing file gives no record and kOpenFailedMessage.
  EXPECT_EQ(read.error, std::optional<std::string>(kOpenFailedMessage));
}

}  // namespace
}  // namespace quillon::document
