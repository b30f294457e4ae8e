// Reading WAV files composed byte by byte: what is rejected and with which
// message, damaged and cut files, chunks that are skipped, notes, the 500 s
// cap and the sample interval taken from the file's rate.
#include <gtest/gtest.h>

#include <string>

#include "document/wav_file.h"
#include "document/wav_test_support.h"

namespace quillon::document {
namespace {

using test::Bytes;
using test::Cat;
using test::Chunk;
using test::Format;
using test::Le16;
using test::Le32;
using test::Riff;
using test::Text;

// Three 8-bit mono samples. Their odd length makes Chunk add a pad byte after them, and the
// offsets used in the cut and patch tests count that pad.
const Bytes kSamples = {0x80, 0xFF, 0x00};

// A valid one-channel, 8000 Hz, 8-bit file. Its data size word sits at offset 40 and its samples
// start at 44. `more` is appended after the data chunk, and the RIFF size at offset 4 covers it.
Bytes MonoFile(const Bytes& more = {}) {
  return Riff(Cat({Chunk("fmt ", Format(1, 8000, 8)), Chunk("data", kSamples), more}));
}

// A LIST chunk of type INFO wrapped around sub-chunks that are already built.
Bytes InfoList(const Bytes& entries) { return Chunk("LIST", Cat({Text("INFO"), entries})); }

// IBIN of mask 3 with both channel blocks: A ±1000 code 9, B ±2500 code 8.
Bytes StereoInfo() {
  // After the mask come a word and a byte. Then one six-byte block per channel gives bits,
  // maximum, minimum as a two's-complement word (0xFC18 is −1000, 0xF63C is −2500) and exponent
  // code. The four-character format version ends the body, 20 bytes in all.
  return Chunk("IBIN", Cat({{3},
                            Le16(22675),
                            {3},
                            {16},
                            Le16(1000),
                            Le16(0xFC18),
                            {9},
                            {16},
                            Le16(2500),
                            Le16(0xF63C),
                            {8},
                            Text("01.0")}));
}

// The file with bytes from `at` on replaced.
Bytes Patched(Bytes file, std::size_t at, const Bytes& bytes) {
  // Overwrites in place and never grows the file, so at + bytes.size() must stay within it.
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
  return file;
}

// The damage message ends with the name handed to the reader: a label here, or the full path when
// read from disk.
std::string Damaged(std::string_view name) { return kDamagedMessage + std::string(name); }

// One rejected input: the test name, the bytes and the exact error expected.
struct Rejected {
  const char* name;
  Bytes file;
  std::string message;
};

class RejectedFile : public ::testing::TestWithParam<Rejected> {};

// A rejected file yields only an error, with no record and no warnings.
TEST_P(RejectedFile, GivesItsMessageAndNoRecord) {
  const WavReadResult read = ReadWavDocument(GetParam().file, "bad.wav");
  EXPECT_FALSE(read.record);
  EXPECT_EQ(read.error, std::optional<std::string>(GetParam().message));
  EXPECT_TRUE(read.warnings.empty());
}

// A file whose only flaw is the given format body; its data is the three samples.
Bytes WithFormat(const Bytes& format) {
  return Riff(Cat({Chunk("fmt ", format), Chunk("data", kSamples)}));
}

// Unlike Format, takes the block alignment as given, so it can disagree with channels and bits.
// The byte rate is rate × align.
Bytes FormatOf(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
               std::uint16_t align) {
  return Cat({Le16(tag), Le16(channels), Le32(rate), Le32(rate * align), Le16(align), Le16(bits)});
}

// NotPcm has every field wrong yet gets the PCM message. ThreeChannels also has a zero rate and
// ZeroRate also has 24 bits, so the order is tag, channels, rate, bits. Zero channels share the
// too-many message. Bad alignment, a 14-byte format, a missing, early or repeated chunk, or a RIFF
// size below WAVE's four bytes is an unsupported type. A format cut by the file's end is damage.
// So is a size overrunning its containing chunk, like the 8-byte entry in a 14-byte list, though
// its bytes exist.
INSTANTIATE_TEST_SUITE_P(
    WavReader, RejectedFile,
    ::testing::Values(
        Rejected{"NotRiff", Patched(MonoFile(), 0, Text("RIFX")), kNonRiffMessage},
        Rejected{"NotWave", Cat({Text("RIFF"), Le32(4), Text("AVI ")}), kNonWaveMessage},
        // The format checks in their order: the first that fails speaks.
        Rejected{"NotPcm", WithFormat(FormatOf(3, 5, 0, 24, 1)), kNonPcmMessage},
        Rejected{"ThreeChannels", WithFormat(FormatOf(1, 3, 0, 24, 3)), kTooManyChannelsMessage},
        Rejected{"NoChannels", WithFormat(FormatOf(1, 0, 8000, 8, 1)), kTooManyChannelsMessage},
        Rejected{"ZeroRate", WithFormat(FormatOf(1, 1, 0, 24, 3)), kZeroFrequencyMessage},
        Rejected{"TwentyFourBits", WithFormat(FormatOf(1, 1, 8000, 24, 3)), kTooManyBitsMessage},
        Rejected{"ZeroBits", WithFormat(FormatOf(1, 1, 8000, 0, 1)), kUnsupportedTypeMessage},
        Rejected{"ZeroBlockAlignment", WithFormat(FormatOf(1, 1, 8000, 8, 0)),
                 kUnsupportedTypeMessage},
        Rejected{"PaddedFrames", WithFormat(FormatOf(1, 1, 8000, 16, 4)), kUnsupportedTypeMessage},
        Rejected{"ShortFormat", Riff(Cat({Chunk("fmt ", Bytes(14, 1)), Chunk("data", kSamples)})),
                 kUnsupportedTypeMessage},
        Rejected{"NoData", Riff(Chunk("fmt ", Format(1, 8000, 8))), kUnsupportedTypeMessage},
        Rejected{"DataBeforeFormat",
                 Riff(Cat({Chunk("data", kSamples), Chunk("fmt ", Format(1, 8000, 8))})),
                 kUnsupportedTypeMessage},
        Rejected{"FormatAfterData", MonoFile(Chunk("fmt ", Format(2, 8000, 16))),
                 kUnsupportedTypeMessage},
        Rejected{"RiffSizeBelowItsForm",
                 Cat({Text("RIFF"), Le32(2), Text("WAVE"), Chunk("fmt ", Format(1, 8000, 8)),
                      Chunk("data", kSamples)}),
                 kUnsupportedTypeMessage},
        Rejected{"Empty", {}, Damaged("bad.wav")},
        Rejected{
            "FormatReachingPastTheEnd",
            Cat({Text("RIFF"), Le32(1000), Text("WAVE"), Text("fmt "), Le32(16), Bytes(10, 1)}),
            Damaged("bad.wav")},
        Rejected{"InfoBinaryTooShortForItsMask",
                 MonoFile(InfoList(Chunk("IBIN",
                                         Cat({{3}, Le16(22675), {3}, Bytes(6, 0), Text("01.0")})))),
                 Damaged("bad.wav")},
        Rejected{"ListShorterThanItsType", MonoFile(Chunk("LIST", Text("IN"))), Damaged("bad.wav")},
        Rejected{"InfoEntryReachingPastItsList",
                 MonoFile(Cat({Text("LIST"), Le32(14), Text("INFO"), Text("ICMT"), Le32(8),
                               Text("abcdefgh")})),
                 Damaged("bad.wav")}),
    [](const auto& info) { return std::string(info.param.name); });

// Sizes that run past the end of the file, as a writer to a pipe leaves
// them (0xFFFFFFFF) or a recording cut short: the whole frames present are
// read, with a warning that says how many. A size inside the file is taken
// as it stands.
TEST(WavReader, SizesPastTheEndKeepTheFramesPresentWithAWarning) {
  // The first three cases share this 8-bit mono format. Each case gives the frame count expected
  // and whether the short-file warning comes.
  const Bytes fmt = Chunk("fmt ", Format(1, 8000, 8));
  const Bytes samples = {0x80, 0xFF, 0x00, 0x10};
  struct Case {
    const char* what;
    Bytes file;
    std::uint32_t samples;
    bool warned;
  };
  // Cut stereo: 23 bytes of 4-byte frames give 5 whole frames, and the 3 bytes left over are
  // dropped. Patching offset 40 to 2 shortens the data within the file, so 2 of the 3 samples are
  // read with no warning.
  const Case cases[] = {
      {"RIFF size past the end", Patched(MonoFile(), 4, Le32(100)), 3, true},
      {"data size past the end",
       Cat({Text("RIFF"), Le32(1000), Text("WAVE"), fmt, Text("data"), Le32(900), samples}), 4,
       true},
      {"both sizes unknown, from a pipe",
       Cat({Text("RIFF"), Le32(0xFFFFFFFF), Text("WAVE"), fmt, Text("data"), Le32(0xFFFFFFFF),
            samples}),
       4, true},
      {"16-bit stereo cut inside a frame",
       Cat({Text("RIFF"), Le32(0xFFFFFFFF), Text("WAVE"), Chunk("fmt ", Format(2, 8000, 16)),
            Text("data"), Le32(0xFFFFFFFF), Bytes(4 * 5 + 3, 0)}),
       5, true},
      {"a data size inside the file", Patched(MonoFile(), 40, Le32(2)), 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WavReadResult read = ReadWavDocument(c.file, "short.wav");
    // The streamed error is printed only when the record is missing.
    ASSERT_TRUE(read.record) << read.error.value_or("");
    EXPECT_EQ(read.record->sampleCount, c.samples);
    EXPECT_EQ(read.warnings, c.warned ? std::vector<std::string>{CutShortWarning(c.samples)}
                                      : std::vector<std::string>{});
  }
  // Pins the warning's wording with the count filled in.
  EXPECT_EQ(CutShortWarning(4),
            "The file is shorter than its header says: the 4 samples present were read.");
}

// Every prefix of a good file: cut inside its data, the whole frames before
// the cut are kept; cut anywhere before the data, or inside a chunk after
// it, the file is damaged.
TEST(WavReader, ACutFileKeepsTheFramesOfItsDataAndIsDamagedElsewhere) {
  // Two layouts. Ours has its INFO list after the data, with an odd-sized comment. The foreign one
  // has an 18-byte format, a list and an odd junk chunk, then two 4-byte frames as its last chunk.
  const Bytes ours = MonoFile(InfoList(Cat({StereoInfo(), Chunk("ICMT", Text("odd"))})));
  const Bytes foreign =
      Riff(Cat({Chunk("fmt ", Cat({Format(2, 44100, 16), Le16(0)})),
                InfoList(Cat({Chunk("INAM", Text("t")), Chunk("ICMT", Text("hi"))})),
                Chunk("junk", Bytes(5, 7)), Chunk("data", Bytes(8, 1))}));
  for (const Bytes* file : {&ours, &foreign}) {
    const WavReadResult whole = ReadWavDocument(*file);
    ASSERT_TRUE(whole.record);
    const std::string_view text(reinterpret_cast<const char*>(file->data()), file->size());
    // The data bytes start 8 past the first "data" id, which neither file holds earlier. For ours
    // that gives 44.
    const std::size_t dataStart = text.find("data") + 8;
    const std::size_t frame = whole.record->waveHeader.format.blockAlign;
    const std::size_t dataEnd = dataStart + whole.record->sampleCount * frame;
    // For ours, the 3 data bytes make dataEnd 47, and the pad puts afterData at 48.
    const std::size_t afterData = dataEnd + (dataEnd - dataStart) % 2;  // the pad
    // Each strict prefix is tried, from empty to one byte short of the whole file.
    for (std::size_t cut = 0; cut < file->size(); ++cut) {
      const WavReadResult read = ReadWavDocument(std::span(file->data(), cut), "cut.wav");
      // Past the data, up to the next chunk's header, the walk just ends.
      const bool kept = cut >= dataStart && cut < afterData + 8;
      ASSERT_EQ(read.record.has_value(), kept) << cut;
      if (kept) {
        // Counts the whole frames present, capped at the data's end. A cut at exactly 44 keeps 0
        // frames and still warns.
        const auto frames =
            static_cast<std::uint32_t>((std::min(cut, dataEnd) - dataStart) / frame);
        EXPECT_EQ(read.record->sampleCount, frames) << cut;
        // Even with all data present, the cut leaves the RIFF size past the end, so the warning
        // still comes.
        EXPECT_EQ(read.warnings, std::vector<std::string>{CutShortWarning(frames)}) << cut;
      } else {
        EXPECT_EQ(read.error, std::optional<std::string>(Damaged("cut.wav"))) << cut;
      }
    }
  }
}

// Gives each test its own temporary folder and file helpers.
class WavReaderFileTest : public test::TempDirTest {};

TEST_F(WavReaderFileTest, DamageIsReportedWithThePath) {
  const Bytes file = MonoFile(InfoList(Chunk("ICMT", Text("notes"))));
  const std::string path = PathOf("cut.wav");
  // Drops the comment's pad and last letter, so the file ends inside a chunk after the data.
  WriteAll(path, Bytes(file.begin(), file.end() - 2));
  // Reading from disk puts the full path in the damage message.
  EXPECT_EQ(ReadWavDocumentFile(path).error, std::optional<std::string>(Damaged(path)));
}

TEST(WavReader, ForeignFileTakesPlusMinusOneVoltAndItsOwnLayout) {
  // Unknown chunks of odd size with their pads before and after the data, a
  // list of another type, an 18-byte format and an INFO list without IBIN.
  const Bytes file =
      Riff(Cat({Chunk("fmt ", Cat({Format(2, 44100, 16), Le16(0)})), Chunk("bext", Bytes(3, 9)),
                Chunk("LIST", Cat({Text("adtl"), Bytes(5, 1)})),
                InfoList(Cat({Chunk("ISFT", Text("x")), Chunk("ICMT", Text("made elsewhere"))})),
                Chunk("data", Cat({Le16(0x0001), Le16(0x8000), Le16(0xFFFF), Le16(0x7FFF)})),
                Chunk("junk", Bytes(1, 0))}));
  const WavReadResult read = ReadWavDocument(file);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  const WavRecord& r = *read.record;
  EXPECT_EQ(r.channelMask, panel::ChannelMask::AB);
  EXPECT_EQ(r.sampleCount, 2u);
  // Signed 16-bit words become unsigned by adding 32768. Frame 1 holds A 1 and B −32768, frame 2
  // holds A −1 and B 32767, giving 32769, 0, 32767 and 65535.
  EXPECT_EQ(r.channelA.samples, (std::vector<std::uint16_t>{32769, 32767}));
  EXPECT_EQ(r.channelB.samples, (std::vector<std::uint16_t>{0, 65535}));
  // Without IBIN, both channels get the default ±1 full scale with exponent code 12.
  for (const ChannelScale* c : {&r.channelA, &r.channelB}) {
    EXPECT_EQ(c->bits, 16);
    EXPECT_EQ(c->fullScaleMax, 1);
    EXPECT_EQ(c->fullScaleMin, -1);
    EXPECT_EQ(c->exponentCode, 12);
  }
  EXPECT_EQ(r.zeroLevelA, 32768);
  EXPECT_EQ(r.zeroLevelB, 32768);
  // The interval comes from the 44100 Hz rate even without IBIN.
  EXPECT_EQ(r.intervalMantissa, 22675);
  EXPECT_EQ(r.intervalCode, 3);
  // Only ICMT reaches the notes; ISFT and the adtl list are passed over.
  EXPECT_EQ(r.notes, "made elsewhere");
  EXPECT_EQ(r.waveHeader.format.extraSize, 0);
  // The format version defaults to "01.0" when there is no IBIN.
  EXPECT_EQ(std::string(r.formatVersion.data(), 4), "01.0");
}

TEST(WavReader, OurInfoBlockAfterTheDataSetsTheScales) {
  // IBIN read after the data replaces the default scales the data chunk set.
  const WavReadResult read = ReadWavDocument(Riff(Cat(
      {Chunk("fmt ", Format(2, 44100, 16)), Chunk("data", Bytes(4, 0)), InfoList(StereoInfo())})));
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->channelA.fullScaleMin, -1000);
  EXPECT_EQ(read.record->channelA.exponentCode, 9);
  EXPECT_EQ(read.record->channelB.fullScaleMax, 2500);
  EXPECT_EQ(read.record->channelB.exponentCode, 8);

  // Before the data, the data chunk's defaults win.
  const WavReadResult before = ReadWavDocument(Riff(Cat(
      {Chunk("fmt ", Format(2, 44100, 16)), InfoList(StereoInfo()), Chunk("data", Bytes(4, 0))})));
  // An IBIN before the data is overwritten when the data chunk sets ±1 again.
  ASSERT_TRUE(before.record);
  EXPECT_EQ(before.record->channelB.fullScaleMax, 1);
}

TEST(WavReader, OneChannelLeavesBSilentAtZeroScale) {
  // With one channel, B still gets one sample per frame, all zero, and a zero scale.
  const WavReadResult read = ReadWavDocument(MonoFile());
  ASSERT_TRUE(read.record);
  const WavRecord& r = *read.record;
  EXPECT_EQ(r.channelMask, panel::ChannelMask::A);
  EXPECT_EQ(r.channelA.samples, (std::vector<std::uint16_t>{0x80, 0xFF, 0x00}));
  EXPECT_EQ(r.channelB.samples, (std::vector<std::uint16_t>{0, 0, 0}));
  // 8-bit samples are kept unsigned as read, so their zero level is 128.
  EXPECT_EQ(r.zeroLevelA, 128);
  EXPECT_EQ(r.zeroLevelB, 0);
  EXPECT_EQ(r.channelB.fullScaleMax, 0);
  EXPECT_EQ(r.channelB.fullScaleMin, 0);
}

TEST(WavReader, ResolutionsUpToEightBitsAreBytesAboveThatWords) {
  struct Case {
    std::uint16_t bits;
    Bytes data;
    std::vector<std::uint16_t> samples;
    std::int32_t zeroLevel;
  };
  // Up to 8 bits, each byte is a sample as it stands, and the zero level is 2^(bits−1), 8 for 4
  // bits. Above that, each little-endian word has its top bit flipped (0x7FF0 to 0xFFF0, 0x8010 to
  // 0x0010), while the zero level is still 2^(12−1) = 2048.
  const Case cases[] = {
      {4, {0x00, 0x0F}, {0x00, 0x0F}, 8},
      {12, {0xF0, 0x7F, 0x10, 0x80}, {0xFFF0, 0x0010}, 2048},
  };
  for (const Case& c : cases) {
    const WavReadResult read =
        ReadWavDocument(Riff(Cat({Chunk("fmt ", Format(1, 8000, c.bits)), Chunk("data", c.data)})));
    ASSERT_TRUE(read.record) << c.bits;
    EXPECT_EQ(read.record->channelA.samples, c.samples) << c.bits;
    EXPECT_EQ(read.record->zeroLevelA, c.zeroLevel) << c.bits;
    EXPECT_EQ(read.record->channelA.bits, c.bits);
  }
}

TEST(WavReader, DataThatMakesNoWholeFrameIsSkipped) {
  // Five bytes of 16-bit mono: two samples, and the fifth byte is passed over
  // so that the notes after it are still found.
  const WavReadResult read = ReadWavDocument(
      Riff(Cat({Chunk("fmt ", Format(1, 8000, 16)), Chunk("data", {0, 0x80, 0xFF, 0x7F, 0x55}),
                InfoList(Chunk("ICMT", Text("after")))})));
  ASSERT_TRUE(read.record);
  // 0x8000 becomes 0 and 0x7FFF becomes 0xFFFF. The recorded data size shrinks to the whole
  // frames' 4 bytes.
  EXPECT_EQ(read.record->channelA.samples, (std::vector<std::uint16_t>{0, 0xFFFF}));
  EXPECT_EQ(read.record->waveHeader.dataSize, 4u);
  EXPECT_EQ(read.record->notes, "after");
}

TEST(WavReader, NotesKeepTheFirst1023BytesUpToAZero) {
  struct Case {
    Bytes comment;
    std::string notes;
  };
  // More than 1023 bytes is cut to 1023, exactly 1023 is kept whole, a zero byte ends the notes
  // early, and an empty ICMT gives empty notes.
  const Case cases[] = {
      {Text(std::string(1500, 'x')), std::string(1023, 'x')},
      {Text(std::string(1023, 'y')), std::string(1023, 'y')},
      {Cat({Text("hello"), {0}, Text("hidden")}), "hello"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const WavReadResult read = ReadWavDocument(MonoFile(InfoList(Chunk("ICMT", c.comment))));
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->notes, c.notes);
  }
}

TEST(WavReader, IntervalComesFromTheFileRateStoppingAt6553Point5) {
  struct Case {
    std::uint32_t rate;
    std::uint16_t mantissa;
    int code;
  };
  // In each case, mantissa × 10^(code − 12) s is the rate's period, truncated. 1/44100 s is 22.675
  // µs, or 22675 × 10^−9. 1/96000 s is 10416.6… × 10^−9, kept as 10416. 1/15259024 s is 6553.5 ×
  // 10^−11, where scaling stops, giving 6553.
  const Case cases[] = {
      {44100, 22675, 3},
      {8000, 12500, 4},
      {96000, 10416, 3},
      {1, 10000, 8},
      // Reaches exactly 6553.5: the toolbar's rule would go on to 65535 × 10^−12.
      {15259024, 6553, 1},
  };
  for (const Case& c : cases) {
    const WavReadResult read =
        ReadWavDocument(Riff(Cat({Chunk("fmt ", Format(1, c.rate, 8)), Chunk("data", kSamples)})));
    ASSERT_TRUE(read.record) << c.rate;
    EXPECT_EQ(read.record->intervalMantissa, c.mantissa) << c.rate;
    EXPECT_EQ(read.record->intervalCode, c.code) << c.rate;
  }
}

TEST(WavReader, RecordsBeyond500SecondsAreCut) {
  struct Case {
    std::uint32_t seconds;
    std::uint32_t samples;
    bool warned;
  };
  // 500 s of 8000 one-byte samples is exactly 4,000,000 and passes without a warning. 501 s is cut
  // to the same count with the truncation warning. The notes after the oversized data are still
  // found.
  for (const Case& c : {Case{500, 4'000'000, false}, Case{501, 4'000'000, true}}) {
    // 8000 Hz, 8 bits, one channel: a byte per sample; notes follow the data.
    const Bytes file =
        Riff(Cat({Chunk("fmt ", Format(1, 8000, 8)), Chunk("data", Bytes(c.seconds * 8000, 0x81)),
                  InfoList(Chunk("ICMT", Text("end")))}));
    const WavReadResult read = ReadWavDocument(file);
    ASSERT_TRUE(read.record) << c.seconds;
    EXPECT_EQ(read.record->sampleCount, c.samples);
    EXPECT_EQ(read.record->channelA.samples.size(), c.samples);
    EXPECT_EQ(read.record->channelB.samples.size(), c.samples);
    // The duration is samples over rate: 4,000,000 / 8000 = 500 s.
    EXPECT_NEAR(read.record->recordDuration, 500.0f, 1e-3);
    EXPECT_EQ(read.record->notes, "end");
    EXPECT_EQ(read.warnings,
              c.warned ? std::vector<std::string>{kTruncatedWarning} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace quillon::document
