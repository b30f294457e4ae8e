/*
 * Tests the generator's file writer, which renders seconds of synthesis into either a WAV file or
 * a CRLF text table and reports any problem as an optional message. Each test sets fields of the
 * fixture's settings, tones and calibration, writes into a fresh temporary folder, reads the file
 * back and checks its bytes at fixed offsets with the little-endian readers. Played synthesizes
 * seconds the way playback does, one buffer per second from one reset state, so file data can be
 * compared byte for byte with what the device would play. The file-name helper is tested on its
 * own, without the fixture.
 */
#include "generator/generator_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/output_format.h"
#include "generator/synthesize_buffer.h"

namespace quillon::generator {
namespace {

namespace fs = std::filesystem;

// Reads a little-endian 32-bit value at offset at; the top byte is widened to 32 bits before its
// shift of 24, since the int a byte promotes to cannot hold 0xFF << 24.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
// Reads a little-endian 16-bit value, built as unsigned and then cast, so for example the bytes
// 0x0C 0xFE give -500.
std::int16_t I16(const std::string& b, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[at]) |
                                   static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Splits text at each CRLF; every line, the last included, must end with CRLF, and any text left
// after the final one is reported as a failure.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

class GeneratorFile : public ::testing::Test {
 protected:
  // Each test gets its own unique folder from mkdtemp, removed whole in TearDown; the calendar
  // clock is fixed at 1234 so the writer and Played read the same value.
  void SetUp() override {
    char name[] = "/tmp/quillon-generator-file-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir = name;
    state.calendarSeconds = [] { return std::int64_t{1234}; };
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes the requested seconds to dir/out with the fixture's synthesis state and current
  // settings, returning the writer's message.
  std::optional<std::string> Write(GeneratorFileType type, std::uint32_t seconds) {
    return WriteGeneratorFile({Path(), type, seconds}, state, Context());
  }
  GeneratorContext Context() { return {settings, tones, library, calibration}; }
  std::string Path() const { return dir + "/out"; }
  // What playback plays over the first seconds of a run of settings.
  std::string Played(std::uint32_t seconds) const {
    // A fresh state with the same clock, so the fixture's state stays as the writer left it.
    SynthesisState run;
    run.calendarSeconds = state.calendarSeconds;
    // Settings and tones are copied, so whatever synthesis does with them cannot reach the
    // fixture's values.
    GeneratorSettings playSettings = settings;
    ToneConfiguration playTones = tones;
    const GeneratorContext play{playSettings, playTones, library, calibration};
    const OutputFormat format = GeneratorOutputFormat(settings);
    // One second of output is avgBytesPerSec bytes, e.g. 11025 for mono 8-bit at 11025 Hz or
    // 176400 for stereo 16-bit at 44100 Hz.
    std::vector<std::uint8_t> second(format.avgBytesPerSec);
    std::string bytes;
    // Reset once, then each second continues the same run, with bufferIndex counting the seconds
    // as playback's buffers do.
    ResetSynthesis(run, format.samplesPerSec);
    for (std::uint32_t k = 0; k < seconds; ++k) {
      SynthesizeBuffer(run, play, format, second);
      ++run.bufferIndex;
      bytes.append(second.begin(), second.end());
    }
    return bytes;
  }
  std::string Bytes() const {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir;
  SynthesisState state;
  GeneratorSettings settings;
  ToneConfiguration tones;
  WaveformLibrary library;
  settings::CalibrationSettings calibration;
};

TEST_F(GeneratorFile, MonoEightBitWavHasAnOddDataChunkPaddedAndAnIbinOfFourteen) {
  settings.resolutionIndex = 0;
  settings.sampleRateIndex = 0;  // 11025 Hz
  calibration.outputMax8 = 500;
  ASSERT_EQ(Write(GeneratorFileType::Wav, 1), std::nullopt);
  const std::string b = Bytes();
  // 11025 data bytes are odd, so one zero pad byte follows; then LIST's 8-byte header and 34
  // payload bytes: INFO, IBIN with its 8-byte header and 14 bytes, and an empty ICMT of 8.
  ASSERT_EQ(b.size(), 44u + 11025 + 1 + 8 + 34);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  // The RIFF size counts everything after its own 8-byte header.
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  // Sample rate at 24 and byte rate at 28 agree because a mono 8-bit frame is one byte.
  EXPECT_EQ(U32(b, 24), 11025u);
  EXPECT_EQ(U32(b, 28), 11025u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(U32(b, 40), 11025u);
  EXPECT_EQ(b[44 + 11025], '\0');
  const std::size_t list = 44 + 11025 + 1;
  EXPECT_EQ(b.substr(list, 4), "LIST");
  EXPECT_EQ(U32(b, list + 4), 34u);
  EXPECT_EQ(b.substr(list + 8, 8), "INFOIBIN");
  EXPECT_EQ(U32(b, list + 16), 14u);
  // IBIN body: channel mask, 16-bit period, exponent, then per channel its bits, positive and
  // negative full scale and a byte of 9, and finally the four characters 01.0.
  const std::size_t ibin = list + 20;
  EXPECT_EQ(b[ibin], 1);  // channel mask
  EXPECT_EQ(static_cast<std::uint16_t>(I16(b, ibin + 1)), 9070u);
  EXPECT_EQ(b[ibin + 3], 4);  // 9070 × 10^(4 − 12) s
  EXPECT_EQ(b[ibin + 4], 8);
  // The 8-bit full scale comes from calibration.outputMax8, set to 500 above.
  EXPECT_EQ(I16(b, ibin + 5), 500);
  EXPECT_EQ(I16(b, ibin + 7), -500);
  EXPECT_EQ(b[ibin + 9], 9);
  EXPECT_EQ(b.substr(ibin + 10, 4), "01.0");
  // The ICMT subchunk has size zero and ends the file.
  EXPECT_EQ(b.substr(ibin + 14), std::string("ICMT\0\0\0\0", 8));
}

// The samples are those playback makes: one run, second after second.
TEST_F(GeneratorFile, StereoSixteenBitWavHoldsTwoSecondsOfTheRunAndBothFullScales) {
  // Stereo 16-bit at the default rate: 352800 bytes for two seconds means 44100 frames of 4 bytes
  // each second, an even size, so no pad byte.
  settings.channelsIndex = 1;
  settings.waveformIndexB = kTriangle;
  settings.frequencyA = 997;
  settings.frequencyB = 1499;
  settings.amplitudeB = 300;
  ASSERT_EQ(Write(GeneratorFileType::Wav, 2), std::nullopt);
  const std::string b = Bytes();
  ASSERT_EQ(U32(b, 40), 352800u);
  // The LIST payload grows to 40 because IBIN holds 20 bytes: 4 shared plus a 6-byte block for
  // each of the two channels.
  ASSERT_EQ(b.size(), 44u + 352800 + 8 + 40);

  const std::string expected = Played(2);
  EXPECT_EQ(b.substr(44, expected.size()), expected);

  // IBIN's body starts after LIST, its size, INFO, IBIN and the IBIN size, 20 bytes past the data.
  const std::size_t ibin = 44 + 352800 + 20;
  EXPECT_EQ(U32(b, ibin - 4), 20u);
  EXPECT_EQ(b[ibin], 3);
  // 22675 × 10^(3 − 12) s is the period of one frame at 44100 Hz.
  EXPECT_EQ(static_cast<std::uint16_t>(I16(b, ibin + 1)), 22675u);
  EXPECT_EQ(b[ibin + 3], 3);
  // Both channel blocks, at 4 and 10, carry the same 16-bit full scales.
  for (std::size_t block : {ibin + 4, ibin + 10}) {
    EXPECT_EQ(b[block], 16);
    EXPECT_EQ(I16(b, block + 1), 1000);
    EXPECT_EQ(I16(b, block + 3), -1000);
    EXPECT_EQ(b[block + 5], 9);
  }
  EXPECT_TRUE(state.accumulator.empty()) << "the run's buffers outlive the file";
}

TEST_F(GeneratorFile, TextOfAFullSquareReadsPlusAndMinusOneVoltAndSilenceZero) {
  settings.resolutionIndex = 0;
  settings.sampleRateIndex = 0;
  settings.channelsIndex = 1;
  settings.waveformIndexA = kSquare;
  settings.waveformIndexB = kNone;
  // A stereo square on A with B set to none: each row must read exactly +1 V or -1 V on A and 0 V
  // on B.
  ASSERT_EQ(Write(GeneratorFileType::Text, 1), std::nullopt);
  const auto lines = Lines(Bytes());
  // Four header lines and the column heading come before one row per frame.
  ASSERT_EQ(lines.size(), 5u + 11025);
  EXPECT_EQ(lines[0], "Data Points");
  EXPECT_EQ(lines[1], "Sampling Frequency=11025 Hz");
  EXPECT_EQ(lines[2], "Sampling Resolution=8 Bits");
  EXPECT_EQ(lines[3], "Total Data Points=11025");
  EXPECT_EQ(lines[4], "No.,     Time (S),     Channel A (V),     Channel B (V)");
  int high = 0, low = 0;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    // Skips the frame number and the time: the values start at the second ",   " separator of the
    // row.
    const std::string values = lines[i].substr(lines[i].find(",   ", lines[i].find(",   ") + 4));
    if (values == ",   1.000000,   0.000000")
      ++high;
    else if (values == ",   -1.000000,   0.000000")
      ++low;
    else
      ADD_FAILURE() << lines[i];
  }
  // 1000 Hz at 11025 Hz: half periods of 5.5 frames, high and low alike.
  EXPECT_NEAR(high, low, 50);
}

TEST_F(GeneratorFile, TextNumbersFramesAcrossSecondsAndTimesThemInSeconds) {
  settings.sampleRateIndex = 3;  // 48000 Hz
  settings.amplitudeA = 500;
  ASSERT_EQ(Write(GeneratorFileType::Text, 2), std::nullopt);
  const auto lines = Lines(Bytes());
  ASSERT_EQ(lines.size(), 5u + 96000);
  EXPECT_EQ(lines[3], "Total Data Points=96000");
  // Mono drops the Channel B column.
  EXPECT_EQ(lines[4], "No.,     Time (S),     Channel A (V)");
  // Time is the frame number over the rate, 47999 / 48000 = 0.999979 s; numbering and time go on
  // through the second second rather than restarting.
  EXPECT_EQ(lines[5 + 47999].substr(0, 18), "47999,   0.999979,");
  EXPECT_EQ(lines[5 + 48000].substr(0, 18), "48000,   1.000000,");
  EXPECT_EQ(lines[5 + 95999].substr(0, 18), "95999,   1.999979,");
  // 16-bit samples read back as volts: a 500 mV sine peaks at 500 mV.
  double peak = 0;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    // The last field of each row is channel A's value in volts.
    peak = std::max(peak, std::stod(lines[i].substr(lines[i].rfind(' ') + 1)));
  }
  EXPECT_NEAR(peak, 0.5, 1e-4);
}

TEST_F(GeneratorFile, NoSecondsGiveTheHeaderAlone) {
  // With zero seconds the data chunk has size 0, which needs no pad, so LIST starts right at
  // offset 44; the text file holds only its five header lines.
  ASSERT_EQ(Write(GeneratorFileType::Wav, 0), std::nullopt);
  const std::string wav = Bytes();
  EXPECT_EQ(U32(wav, 40), 0u);
  EXPECT_EQ(wav.size(), 44u + 8 + 34);
  EXPECT_EQ(U32(wav, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(44, 4), "LIST");

  ASSERT_EQ(Write(GeneratorFileType::Text, 0), std::nullopt);
  const auto lines = Lines(Bytes());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Total Data Points=0");
}

TEST_F(GeneratorFile, ASweepWritesItsOwnDurationAsPlaybackSweepsIt) {
  // With a sweep on, the sweep's 3-second duration sets the length rather than the single second
  // requested, and the bytes are the run's first three seconds.
  settings.sweepEnabled = true;
  settings.sweepDuration = 3;
  settings.sweepStartA = 100;
  settings.sweepEndA = 5000;
  settings.sampleRateIndex = 0;
  settings.resolutionIndex = 0;
  ASSERT_EQ(Write(GeneratorFileType::Wav, 1), std::nullopt);
  const std::string b = Bytes();
  ASSERT_EQ(U32(b, 40), 3u * 11025);
  EXPECT_EQ(b.substr(44, 3 * 11025), Played(3));
}

TEST_F(GeneratorFile, MultitonesAboveTheRateWriteNothing) {
  struct Case {
    int channelsIndex;
    std::uint32_t toneA, toneB;
    bool sweep;
    bool refused;
  };
  // The rate here is the default 44100 Hz, and the limit includes it; a refusal writes no file at
  // all.
  const Case cases[] = {
      {0, 50000, 0, false, true},      // A above 44100 Hz
      {0, 44100, 0, false, false},     // the rate itself still passes
      {0, 1000, 50000, false, false},  // B's list does not count in mono
      {1, 1000, 50000, false, true},   // but does in stereo
      {0, 50000, 0, true, false},      // a sweep plays no tone list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toneA << " " << c.toneB << " ch " << c.channelsIndex);
    settings.waveformIndexA = kMultiTones;
    settings.channelsIndex = c.channelsIndex;
    settings.sweepEnabled = c.sweep;
    tones.a.count = 1;
    tones.a.tones[0] = {kSine, c.toneA, 1.0f};
    tones.b.count = 1;
    tones.b.tones[0] = {kSine, c.toneB, 1.0f};
    // Removing the previous case's file lets existence reflect this case alone.
    fs::remove(Path());
    const auto message = Write(GeneratorFileType::Wav, 1);
    if (c.refused) {
      EXPECT_EQ(message,
                "The multitone file contains fundamental frequency outside the range 1~44100 Hz");
      EXPECT_FALSE(fs::exists(Path()));
    } else {
      EXPECT_EQ(message, std::nullopt);
      EXPECT_TRUE(fs::exists(Path()));
    }
  }
}

TEST_F(GeneratorFile, AFileThatCannotBeMadeIsReportedAndAMissingLibraryWritesSilence) {
  // A path inside a folder that does not exist cannot be created, and the writer returns this
  // message.
  EXPECT_EQ(WriteGeneratorFile({dir + "/no/such/folder/out.wav", GeneratorFileType::Wav, 1}, state,
                               Context()),
            "fail to create the file");

  // A library source with nothing loaded still writes the file, returning the message as well.
  settings.waveformIndexA = kWFLibrary;
  settings.resolutionIndex = 0;
  settings.sampleRateIndex = 0;
  EXPECT_EQ(Write(GeneratorFileType::Wav, 1), "Waveform Library File have not been loaded.");
  const std::string b = Bytes();
  ASSERT_EQ(U32(b, 40), 11025u);
  // Every 8-bit sample of that second is 0x7F.
  EXPECT_EQ(b.substr(44, 11025), std::string(11025, '\x7F'));
}

TEST(GeneratorFileName, TheFilterNamesAFileWithoutADot) {
  struct Case {
    const char* chosen;
    GeneratorFileType type;
    const char* written;
  };
  // Only the last path component is searched for a dot: the dot in run.1 does not count, and a
  // trailing dot keeps the name unchanged.
  const Case cases[] = {
      {"test", GeneratorFileType::Text, "test.txt"},
      {"test", GeneratorFileType::Wav, "test.wav"},
      {"test.dat", GeneratorFileType::Text, "test.dat"},
      {"/tmp/run.1/test", GeneratorFileType::Wav, "/tmp/run.1/test.wav"},
      {"test.", GeneratorFileType::Wav, "test."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeneratorFileName(c.chosen, c.type), c.written) << c.chosen;
  }
}

}  // namespace
}  // namespace quillon::generator
