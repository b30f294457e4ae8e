// Files made by sox and ffmpeg load as another program's recordings, those
// beyond our formats are refused with their messages, and sox reads back what
// we write. Each test makes its files at run time and is skipped when the
// tool is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "document/wav_file.h"
#include "document/wav_test_support.h"

namespace quillon::document {
namespace {

using test::Bytes;

// Asks the shell whether the tool is on PATH through `command -v`, discarding its output; an exit
// status of zero means it was found.
bool Have(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Wraps a path in single quotes so spaces in the temporary directory survive the shell commands.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// 16-bit stereo frames covering both extremes, zero and a ramp, as signed values.
std::vector<std::int16_t> StereoValues(int frames) {
  // Values are interleaved, A then B for each frame.
  std::vector<std::int16_t> v;
  for (int i = 0; i < frames; ++i) {
    // Frame 0 holds −32768 and 32767, frame 1 holds 32767 and zero, and later frames follow ramps
    // of 61 and −53 per frame.
    v.push_back(static_cast<std::int16_t>(i == 0 ? -32768 : i == 1 ? 32767 : i * 61 - 15000));
    v.push_back(static_cast<std::int16_t>(i == 0 ? 32767 : i == 1 ? 0 : -(i * 53) + 9000));
  }
  return v;
}

// Serialises the signed values as 16-bit little-endian words, the layout given to sox as raw
// signed input.
Bytes LittleEndian(const std::vector<std::int16_t>& values) {
  Bytes out;
  for (const std::int16_t v : values) {
    const Bytes b = test::Le16(static_cast<std::uint16_t>(v));
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

class ForeignWavTest : public test::TempDirTest {
 protected:
  // Marks the test as skipped when the tool is not found.
  void Need(const std::string& tool) {
    if (!Have(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  void Run(const std::string& command) {
    // Stderr is discarded, and a nonzero exit status fails the current test with the command
    // shown.
    ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
  }
  // sox's answer to `soxi -<option>`, without the line break.
  std::string Soxi(const std::string& option, const std::string& path) {
    const std::string out = PathOf("soxi.txt");
    EXPECT_EQ(std::system(("soxi -" + option + " " + Quoted(path) + " >" + Quoted(out)).c_str()),
              0);
    const Bytes text = ReadAll(out);
    // Drops the final byte, the line break, unless soxi wrote nothing.
    return std::string(text.begin(), text.end() - (text.empty() ? 0 : 1));
  }

  // 1001 frames of StereoValues written by sox as a 44100 Hz, 16-bit file.
  std::string SoxStereo() {
    WriteAll(PathOf("in.raw"), LittleEndian(StereoValues(1001)));
    const std::string wav = PathOf("sox.wav");
    // The raw input has no header, so rate, encoding, sample size and channel count are given on
    // the command line.
    Run("sox -t raw -r 44100 -e signed -b 16 -c 2 " + Quoted(PathOf("in.raw")) + " " + Quoted(wav));
    return wav;
  }

  static void ExpectStereoValues(const WavRecord& r) {
    const std::vector<std::int16_t> values = StereoValues(1001);
    ASSERT_EQ(r.sampleCount, 1001u);
    for (std::size_t i = 0; i < 1001; ++i) {
      // Loaded samples are offset binary, each signed value plus 32768, so −32768 becomes 0 and
      // 32767 becomes 65535.
      ASSERT_EQ(r.channelA.samples[i], static_cast<std::uint16_t>(values[2 * i] + 32768)) << i;
      ASSERT_EQ(r.channelB.samples[i], static_cast<std::uint16_t>(values[2 * i + 1] + 32768)) << i;
    }
  }
};

TEST_F(ForeignWavTest, SoxStereoAt44100LoadsAtPlusMinusOneVoltOnBothChannels) {
  Need("sox");
  // A file without calibration of ours loads with each channel at 1 × 10^0, that is ±1 V, and its
  // interval is derived from its rate.
  const WavReadResult read = ReadWavDocumentFile(SoxStereo());
  ASSERT_TRUE(read.record) << read.error.value_or("");
  const WavRecord& r = *read.record;
  EXPECT_EQ(r.channelMask, panel::ChannelMask::AB);
  for (const ChannelScale* c : {&r.channelA, &r.channelB}) {
    EXPECT_EQ(c->bits, 16);
    EXPECT_EQ(c->fullScaleMax, 1);
    EXPECT_EQ(c->fullScaleMin, -1);
    EXPECT_EQ(c->exponentCode, 12);
  }
  EXPECT_EQ(r.zeroLevelA, 32768);
  EXPECT_EQ(r.zeroLevelB, 32768);
  EXPECT_EQ(r.intervalMantissa, 22675);
  EXPECT_EQ(r.intervalCode, 3);
  EXPECT_EQ(r.waveHeader.format.samplesPerSec, 44100u);
  ExpectStereoValues(r);
}

TEST_F(ForeignWavTest, SoxEightBitMonoOfOddLengthLoadsEverySample) {
  Need("sox");
  Bytes raw;
  // 999 is odd, so the data chunk needs a pad byte; i * 7 wraps modulo 256 in the cast.
  for (int i = 0; i < 999; ++i) raw.push_back(static_cast<std::uint8_t>(i * 7));
  WriteAll(PathOf("in.raw"), raw);
  const std::string wav = PathOf("sox8.wav");
  Run("sox -t raw -r 8000 -e unsigned -b 8 -c 1 " + Quoted(PathOf("in.raw")) + " " + Quoted(wav));
  ASSERT_EQ(ReadAll(wav).size() % 2, 0u);  // sox pads the odd data, as we do

  const WavReadResult read = ReadWavDocumentFile(wav);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  EXPECT_EQ(read.record->channelMask, panel::ChannelMask::A);
  EXPECT_EQ(read.record->zeroLevelA, 128);
  // Unsigned 8-bit samples are kept as they are, widened to 16 bits, with zero at 128.
  EXPECT_EQ(read.record->channelA.samples, std::vector<std::uint16_t>(raw.begin(), raw.end()));
}

TEST_F(ForeignWavTest, EighteenByteFormatLoadsWithItsExtraBytesSkipped) {
  Need("sox");
  Bytes file = ReadAll(SoxStereo());
  ASSERT_EQ(file[16], 16);  // sox writes a 16-byte format; widen it as WAVEFORMATEX
  // Byte 16 is the low byte of the fmt chunk size, which follows the 12-byte RIFF header and the
  // chunk ID.
  file[16] = 18;
  // Offset 36 is the end of the 16-byte format body that starts at 20; the two zero bytes become
  // its extra-size field.
  file.insert(file.begin() + 36, {0, 0});
  // The RIFF size at offset 4 counts everything after its own 8-byte header, so it must grow by
  // the two inserted bytes.
  const Bytes riffSize = test::Le32(static_cast<std::uint32_t>(file.size() - 8));
  std::copy(riffSize.begin(), riffSize.end(), file.begin() + 4);

  const WavReadResult read = ReadWavDocument(file);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  EXPECT_EQ(read.record->waveHeader.format.extraSize, 0);
  ExpectStereoValues(*read.record);
}

TEST_F(ForeignWavTest, FfmpegCommentBecomesTheNotes) {
  Need("sox");
  Need("ffmpeg");
  const std::string wav = PathOf("ffmpeg.wav");
  // The file gets both a comment and a title, and notes must hold only the comment.
  Run("ffmpeg -loglevel error -y -i " + Quoted(SoxStereo()) +
      " -metadata comment=hello -metadata title=t -c:a pcm_s16le " + Quoted(wav));

  const WavReadResult read = ReadWavDocumentFile(wav);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  EXPECT_EQ(read.record->notes, "hello");
  EXPECT_EQ(read.record->channelMask, panel::ChannelMask::AB);
  ExpectStereoValues(*read.record);
}

// ffmpeg writing to a pipe cannot seek back to fill in the sizes and leaves
// both at 0xFFFFFFFF; a recording cut short leaves them too large. Both load
// with the whole frames present, and say so.
TEST_F(ForeignWavTest, FilesWhoseSizesRunPastTheEndLoadTheFramesPresent) {
  Need("ffmpeg");
  Need("sox");
  const std::string piped = PathOf("piped.wav");
  // A half-second 44100 Hz sine is written to standard output, giving 22050 frames whose sizes
  // ffmpeg cannot seek back to fill.
  Run("ffmpeg -loglevel error -f lavfi -i sine=frequency=1000:sample_rate=44100:duration=0.5 -ac 2 "
      "-c:a pcm_s16le -f wav - > " +
      Quoted(piped));
  const Bytes header = ReadAll(piped);
  ASSERT_GT(header.size(), 44u);
  ASSERT_EQ(test::Le32(0xFFFFFFFF), Bytes(header.begin() + 4, header.begin() + 8))
      << "ffmpeg left the RIFF size";

  // The last 1001 bytes of sox's 4004 bytes of data cut off: 3003 bytes
  // hold 750 whole frames.
  const std::string cut = PathOf("cut.wav");
  const Bytes whole = ReadAll(SoxStereo());
  // Only bytes at the end of the data are removed, so the header still declares the full 4004.
  WriteAll(cut, Bytes(whole.begin(), whole.end() - 1001));

  // Each file must load its whole frames and carry exactly one warning that names that count.
  for (const auto& [path, frames] : {std::pair{piped, 22050u}, std::pair{cut, 750u}}) {
    SCOPED_TRACE(path);
    const WavReadResult read = ReadWavDocumentFile(path);
    ASSERT_TRUE(read.record) << read.error.value_or("");
    EXPECT_EQ(read.record->sampleCount, frames);
    EXPECT_EQ(read.warnings, std::vector<std::string>{CutShortWarning(frames)});
  }
}

TEST_F(ForeignWavTest, FormatsBeyondOursAreRefusedWithTheirMessages) {
  Need("sox");
  Need("ffmpeg");
  struct Case {
    std::string command;  // writes OUT
    const char* message;
  };
  // Each case synthesizes a short tone, and the reader must refuse it with the message constant
  // for the matching reason.
  const Case cases[] = {
      // sox describes more than 16 bits or 2 channels as WAVE_FORMAT_EXTENSIBLE
      {"sox -n -r 8000 -b 24 -c 1 OUT synth 0.01 sine 440", kNonPcmMessage},
      {"sox -n -r 8000 -b 16 -c 3 OUT synth 0.01 sine 440", kNonPcmMessage},
      // and as plain PCM when asked for the older header
      {"sox -n -r 8000 -b 24 -c 1 -t wavpcm OUT synth 0.01 sine 440", kTooManyBitsMessage},
      {"sox -n -r 8000 -b 16 -c 3 -t wavpcm OUT synth 0.01 sine 440", kTooManyChannelsMessage},
      {"sox -n -r 8000 -b 32 -c 2 -t wavpcm OUT synth 0.01 sine 440", kTooManyBitsMessage},
      {"ffmpeg -loglevel error -f lavfi -i sine=d=0.01 -c:a pcm_f32le OUT", kNonPcmMessage},
  };
  for (const Case& c : cases) {
    const std::string out = PathOf("refused.wav");
    // Removing the previous output keeps a command that writes nothing from leaving the last
    // case's file to be read.
    std::filesystem::remove(out);
    std::string command = c.command;
    // The OUT placeholder is replaced by the quoted output path.
    command.replace(command.find("OUT"), 3, Quoted(out));
    Run(command);
    const WavReadResult read = ReadWavDocumentFile(out);
    EXPECT_FALSE(read.record) << c.command;
    EXPECT_EQ(read.error, std::optional<std::string>(c.message)) << c.command;
  }
}

TEST_F(ForeignWavTest, SoxReadsBackWhatWeWrite) {
  Need("sox");
  WavRecord stereo;
  stereo.channelMask = panel::ChannelMask::AB;
  stereo.sampleCount = 1001;
  // The fields run formatTag, channels, rate, bytes per second, block align, bits and extra size,
  // with 44100 × 4 = 176400.
  stereo.waveHeader.format = {1, 2, 44100, 176400, 4, 16, 0};
  const std::vector<std::int16_t> values = StereoValues(1001);
  for (std::size_t i = 0; i < 1001; ++i) {
    // Signed values become offset binary for the record, the inverse of what the reader does.
    stereo.channelA.samples.push_back(static_cast<std::uint16_t>(values[2 * i] + 32768));
    stereo.channelB.samples.push_back(static_cast<std::uint16_t>(values[2 * i + 1] + 32768));
  }
  // Nine characters of notes make the notes chunk need a pad byte.
  stereo.notes = "odd notes";

  WavRecord mono;
  mono.channelMask = panel::ChannelMask::A;
  mono.sampleCount = 999;
  // One 8-bit channel at 8000 Hz gives a block align of 1 and 8000 bytes per second.
  mono.waveHeader.format = {1, 1, 8000, 8000, 1, 8, 0};
  Bytes monoPcm;
  for (int i = 0; i < 999; ++i) {
    // The record stores the byte value, i * 7 modulo 256, which matches what the uint8 cast below
    // gives.
    mono.channelA.samples.push_back(static_cast<std::uint16_t>(i * 7 % 256));
    monoPcm.push_back(static_cast<std::uint8_t>(i * 7));
  }

  struct Case {
    const WavRecord* record;
    Bytes pcm;
    std::string channels, rate, samples;
  };
  const Case cases[] = {
      {&stereo, LittleEndian(values), "2", "44100", "1001"},
      {&mono, monoPcm, "1", "8000", "999"},
  };
  for (const Case& c : cases) {
    const std::string wav = PathOf("ours.wav");
    const std::string raw = PathOf("ours.raw");
    // nullopt means the write succeeded; any other value is the error message.
    ASSERT_EQ(WriteWavDocumentFile(wav, *c.record), std::nullopt);
    // soxi -c, -r and -s report the channel count, the rate and the samples per channel.
    EXPECT_EQ(Soxi("c", wav), c.channels);
    EXPECT_EQ(Soxi("r", wav), c.rate);
    EXPECT_EQ(Soxi("s", wav), c.samples);
    // Decoding to raw must give back the original signed 16-bit or unsigned 8-bit bytes, so the
    // writer undoes the offset-binary form of the record.
    Run("sox " + Quoted(wav) + " -t raw " + Quoted(raw));
    EXPECT_EQ(ReadAll(raw), c.pcm) << c.channels;
  }
}

}  // namespace
}  // namespace quillon::document
