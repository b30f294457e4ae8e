// quillon-cli generate: the generator's signal as WAV and text files, read
// back by the CLI itself and by sox.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cli_folder.h"
#include "cli_process.h"

namespace quillon::cli {
namespace {

using testing::RunCli;
namespace fs = std::filesystem;

// Each line is split at its first '=', so a value may itself hold '='. Lines without '=' are
// dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> KeyValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// The output of a shell command, without its line end.
std::string Shell(const std::string& command) {
  std::string out;
  // If popen fails, the result is empty. fgets keeps line ends, so trailing CR and LF are stripped
  // after reading.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) out += chunk;
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

using CliGenerate = testing::CliFolderTest;

TEST_F(CliGenerate, ASineWavReadsBackWithItsRmsAndSoxReadsIt) {
  // 500 mV of a 1000 mV full scale is 0.5 of full scale. The default length of one second at the
  // default 44100 Hz gives 44100 samples.
  const auto run = RunCli("generate -o " + Path("sine.wav") + " --amp-a 500 --freq-a 1000");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto info = RunCli("info " + Path("sine.wav"));
  ASSERT_EQ(info.status, 0) << info.err;
  auto v = KeyValues(info.out);
  EXPECT_EQ(v["sampling_frequency"], "44100");
  EXPECT_EQ(v["channel_mask"], "1");
  EXPECT_EQ(v["sample_count"], "44100");
  EXPECT_EQ(v["full_scale_a"], "1");
  // The RMS of a sine at peak 0.5 is 0.5/√2 ≈ 0.3536.
  EXPECT_NEAR(std::stod(v["rms_a"]), 0.5 / std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(std::stod(v["max_a"]), 0.5, 1e-3);

  // The CLI's own checks above have already run, so without sox only the sox checks are skipped.
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  const std::string file = Path("sine.wav");
  EXPECT_EQ(Shell("sox --i -r " + file), "44100");
  EXPECT_EQ(Shell("sox --i -c " + file), "1");
  EXPECT_EQ(Shell("sox --i -b " + file), "16");
  EXPECT_EQ(Shell("sox --i -s " + file), "44100");
  // sox's own measurement of the samples: the peak of 500 mV of 1000 mV.
  EXPECT_NEAR(
      std::stod(Shell("sox " + file + " -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'")), 0.5,
      1e-3);
}

TEST_F(CliGenerate, AStereoSweepWritesItsOwnSeconds) {
  const auto run = RunCli("generate -o " + Path("sweep.wav") +
                          " --channels ab --wave-b sine --sweep-a 100:1000:log --sweep-b 1000:100 "
                          "--sweep-seconds 2 --seconds 5");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = RunCli("info " + Path("sweep.wav"));
  auto v = KeyValues(info.out);
  EXPECT_EQ(v["channel_mask"], "3");
  // --sweep-seconds 2 overrides --seconds 5: 2 × 44100 = 88200 samples. Both channels are
  // full-scale sines with RMS 1/√2 ≈ 0.7071.
  EXPECT_EQ(v["sample_count"], "88200");
  EXPECT_NEAR(std::stod(v["rms_a"]), 1.0 / std::sqrt(2.0), 2e-3);
  EXPECT_NEAR(std::stod(v["rms_b"]), 1.0 / std::sqrt(2.0), 2e-3);
}

// A range asks for a sweep: it plays for the dialog's duration, not as the
// plain tone for --seconds, and is the same file as with --sweep-seconds 1.
TEST_F(CliGenerate, ASweepRangeAloneTurnsTheSweepOnForTheDialogsDuration) {
  const auto alone = RunCli("generate -o " + Path("alone.wav") + " --sweep-a 100:1000 --seconds 5");
  ASSERT_EQ(alone.status, 0) << alone.err;
  const auto timed = RunCli("generate -o " + Path("timed.wav") +
                            " --sweep-a 100:1000 --sweep-seconds 1 --seconds 5");
  ASSERT_EQ(timed.status, 0) << timed.err;
  // One second at the default 44100 Hz rate.
  EXPECT_EQ(KeyValues(RunCli("info " + Path("alone.wav")).out)["sample_count"], "44100");
  // Byte-for-byte equality shows that a range alone behaves exactly like --sweep-seconds 1.
  EXPECT_EQ(Slurp(Path("alone.wav")), Slurp(Path("timed.wav")));

  // The same rule holds on channel B. The mixed-case "AB" and "Sine" are accepted here, as the
  // lowercase forms are in the stereo sweep test.
  const auto channelB = RunCli("generate -o " + Path("b.wav") +
                               " --channels AB --wave-b Sine --sweep-b 200:300 --seconds 3");
  ASSERT_EQ(channelB.status, 0) << channelB.err;
  EXPECT_EQ(KeyValues(RunCli("info " + Path("b.wav")).out)["sample_count"], "44100");
}

TEST_F(CliGenerate, TextGoesByTheNameOrByTheTextOption) {
  struct Case {
    std::string out, options, written;
  };
  // A ".txt" name chooses text. --text without an extension appends ".txt". --text keeps any other
  // extension as given.
  const Case cases[] = {
      {"a.txt", "", "a.txt"},
      {"b", "--text", "b.txt"},
      {"c.dat", "--text", "c.dat"},
  };
  for (const Case& c : cases) {
    // The flag before -o must not take the output name as its value.
    const auto run = RunCli("generate " + c.options + " -o " + Path(c.out) +
                            " --rate 11025 --bits 8 --seconds 0");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(Path(c.written), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "Data Points\r\nSampling Frequency=11025 Hz\r\nSampling Resolution=8 Bits\r\n"
              "Total Data Points=0\r\nNo.,     Time (S),     Channel A (V)\r\n")
        << c.written;
  }
  // Without --text and without an extension, ".wav" is appended. The expected size is fixed at 86
  // bytes.
  const auto wav = RunCli("generate -o " + Path("d") + " --seconds 0");
  ASSERT_EQ(wav.status, 0) << wav.err;
  EXPECT_EQ(fs::file_size(Path("d.wav")), 44u + 8 + 34);
}

TEST_F(CliGenerate, ValuesOutsideTheDialogsLimitsFailWithItsMessages) {
  // A tone file whose fundamental of 50000 Hz lies above the 1~44100 Hz range.
  std::ofstream(Path("high.tcf")) << "#1\n1:Sine,50000Hz,1.000000\n";
  struct Case {
    std::string options;
    int status;
    std::string err;  // the first line
  };
  // Values that parse but lie outside the dialog's limits fail with status 1 and the dialog's
  // message. Options that do not parse fail with status 2 and a "quillon-cli:" usage message. The
  // frequency limit is half the rate: 44100/2 = 22050, and 11025/2 rounded down = 5512.
  const Case cases[] = {
      {"--freq-a 30000", 1, "Please input a value within 1~22050 Hz"},
      {"--rate 11025 --freq-b 6000", 1, "Please input a value within 1~5512 Hz"},
      {"--amp-b 0", 1, "Please input a value within 1~1000 mV"},
      {"--phase -181", 1, "Please input a value within -180~180 Degree"},
      {"--sweep-a 100:22051", 1, "Please input a value within 1~22050 Hz"},
      {"--sweep-seconds 0", 1, "Please enter an integer between 1 and 2147483647."},
      {"--tones " + Path("high.tcf"), 1,
       "The multitone file contains fundamental frequency outside the range 1~44100 Hz"},
      {"--library " + Path("missing.wfl"), 1, "cannot open " + Path("missing.wfl")},
      {"--wave-a Sinus", 2,
       "quillon-cli: --wave-a takes one of None, Sine, Square, Triangle, SawTooth, WhiteNoise, "
       "PinkNoise, MultiTones, WFLibrary"},
      {"--sweep-a 100-200", 2, "quillon-cli: --sweep-a takes START:END[:lin|log]"},
      {"--seconds x", 2, "quillon-cli: --seconds takes a whole number of seconds"},
  };
  for (const Case& c : cases) {
    const auto run = RunCli("generate -o " + Path("out.wav") + " " + c.options);
    EXPECT_EQ(run.status, c.status) << c.options;
    // Only the first line of stderr is compared. find returning npos makes substr take all of it.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << c.options;
    // No failure, of either status, may leave an output file behind.
    EXPECT_FALSE(fs::exists(Path("out.wav"))) << c.options;
  }
}

}  // namespace
}  // namespace quillon::cli
