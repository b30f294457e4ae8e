// quillon-cli on files written by other programs and by itself.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_folder.h"
#include "cli_process.h"

namespace quillon::cli {
namespace {

using testing::RunCli;
namespace fs = std::filesystem;

// The fixture writes input WAV files with the external sox tool inside the per-test folder.
class CliFiles : public testing::CliFolderTest {
 protected:
  // Raw little-endian 16-bit frames through sox into a WAV file of sox's making.
  void SoxWav(const std::string& name, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    // GTEST_SKIP marks the test skipped and returns from this helper when sox is not on the PATH.
    if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
    std::ofstream raw(Path("in.raw"), std::ios::binary);
    for (std::int16_t s : samples) {
      // Each sample goes out low byte first, so the raw file is little-endian on any host. For
      // example, -8192 (0xE000) is written as 0x00 then 0xE0.
      raw.put(static_cast<char>(s & 0xFF)).put(static_cast<char>((s >> 8) & 0xFF));
    }
    // The file is closed before sox runs so that the buffered bytes are on disk when sox reads
    // them.
    raw.close();
    const std::string command = "sox -t raw -r " + std::to_string(rate) + " -e signed -b 16 -c " +
                                std::to_string(channels) + " " + Path("in.raw") + " " + Path(name);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
};

TEST_F(CliFiles, InfoDescribesAForeignStereoFile) {
  // A: a steady +0.5 V; B: −0.25 V then +0.25 V.
  SoxWav("stereo.wav", 44100, 2, {16384, -8192, 16384, 8192});
  // The samples are interleaved A,B,A,B, so four samples make two frames (sample_count=2). At
  // 32768 counts per volt, 16384 reads as 0.5 and ±8192 as ±0.25, which gives channel B a mean of
  // 0 and an RMS of 0.25.
  const auto run = RunCli("info " + Path("stereo.wav"));
  ASSERT_EQ(run.status, 0) << run.err;
  const char* expected =
      "sampling_frequency=44100\nresolution=16\nchannel_mask=3\nsample_count=2\n"
      "interval_mantissa=22675\ninterval_code=3\nfull_scale_a=1\nfull_scale_b=1\nnotes=\n"
      "max_a=0.5\nmin_a=0\nmean_a=0.5\nrms_a=0.5\n"
      "max_b=0.25\nmin_b=-0.25\nmean_b=0\nrms_b=0.25\n";
  EXPECT_EQ(run.out, expected);
}

TEST_F(CliFiles, ExportWritesTheOscilloscopeText) {
  SoxWav("mono.wav", 8000, 1, {0, 32767});
  const auto run = RunCli("export " + Path("mono.wav") + " -o " + Path("out.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  // The time step is 1/8000 = 0.000125 s. The top sample 32767/32768 reads as 0.999969 V. Lines
  // end in CRLF.
  EXPECT_EQ(Slurp(Path("out.txt")),
            "Data Points\r\nSampling Frequency=8000 Hz\r\nSampling Resolution=16 Bits\r\n"
            "Total Data Points=2\r\nNo.,     Time (S),     Channel A (V)\r\n"
            "0,   0.000000,   0.000000\r\n1,   0.000125,   0.999969\r\n");
}

TEST_F(CliFiles, ARefusedFileFailsWithItsMessageAndWritesNothing) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  // sox synthesises a 24-bit file, which the CLI must refuse with status 1 and its message,
  // without creating the output.
  ASSERT_EQ(std::system(
                ("sox -n -r 8000 -c 1 -b 24 -t wavpcm " + Path("deep.wav") + " synth 0.01 sine 100")
                    .c_str()),
            0);
  const auto run = RunCli("export " + Path("deep.wav") + " -o " + Path("out.txt"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "A/D conversion presion greater than 16 bits is currently not supported\n");
  EXPECT_FALSE(fs::exists(Path("out.txt")));

  // A file that does not exist also fails with status 1. Only a non-empty message is required, not
  // its wording.
  const auto missing = RunCli("info " + Path("missing.wav"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(missing.err.empty());
}

TEST_F(CliFiles, AnalyzeFindsASoxSineAtItsFrequencyAndRms) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  // 1000 Hz at 8000 Hz falls on bin 128 of 1024: the RMS spectrum reads the sine's RMS there.
  ASSERT_EQ(
      std::system(
          ("sox -n -r 8000 -c 1 -b 16 " + Path("sine.wav") + " synth 1 sine 1000 vol 0.5").c_str()),
      0);
  // A 1024-point FFT gives 513 rows (bins 0 to 512), which the row count below checks.
  const auto run = RunCli("analyze " + Path("sine.wav") + " -o " + Path("s.txt") + " --fft 1024");
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream text(Slurp(Path("s.txt")));
  std::string line;
  int rows = 0;
  double peakHz = 0, peakVolts = 0;
  while (std::getline(text, line)) {
    int index = 0;
    double hz = 0, volts = 0;
    // Lines that are not an index and two numbers, such as the header, are skipped.
    if (std::sscanf(line.c_str(), "%d,   %lf,   %lf", &index, &hz, &volts) != 3) continue;
    ++rows;
    if (volts > peakVolts) peakHz = hz, peakVolts = volts;
  }
  EXPECT_EQ(rows, 513);
  EXPECT_DOUBLE_EQ(peakHz, 1000.0);
  const auto info = RunCli("info " + Path("sine.wav"));
  const auto at = info.out.find("rms_a=");
  ASSERT_NE(at, std::string::npos);
  // The spectrum's peak is compared with the RMS that info reports for the whole file. The offset
  // of 6 skips "rms_a=", and stod stops at the newline.
  EXPECT_NEAR(peakVolts, std::stod(info.out.substr(at + 6)), 1e-5);

  // An unknown window name is a usage error, status 2.
  EXPECT_EQ(RunCli("analyze " + Path("sine.wav") + " -o " + Path("x.txt") + " --window xyz").status,
            2);
}

TEST_F(CliFiles, PanelDefaultsAndShow) {
  const auto written = RunCli("panel defaults -o " + Path("d.psf"));
  ASSERT_EQ(written.status, 0) << written.err;
  // The default panel file has a fixed size of 148 bytes.
  EXPECT_EQ(fs::file_size(Path("d.psf")), 148u);
  const auto shown = RunCli("panel show " + Path("d.psf"));
  ASSERT_EQ(shown.status, 0) << shown.err;
  for (const char* line : {"scope_x_range=10ms\n", "trigger_mode=Repeat\n", "record_length=441\n",
                           "sampling_frequency=44100H\n", "generator_waveform_a=Sine\n"}) {
    EXPECT_NE(shown.out.find(line), std::string::npos) << line;
  }
  // A file of the right size but wrong content must still be refused with status 1 and the format
  // message.
  std::ofstream(Path("bad.psf"), std::ios::binary) << std::string(148, 'x');
  const auto bad = RunCli("panel show " + Path("bad.psf"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "Wrong sampling setting file format!\n");
  // panel without a subcommand is a usage error.
  EXPECT_EQ(RunCli("panel").status, 2);
}

}  // namespace
}  // namespace quillon::cli
