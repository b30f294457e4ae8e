// quillon-cli measure as a process: its listing and its JSON object on a
// fixed record, its errors, and a record captured on the loopback pair.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_folder.h"
#include "cli_process.h"
#include "document/wav_file.h"
#include "measure/tone_record.h"

namespace quillon::cli {
namespace {

using testing::RunCli;

// key=value lines in the order printed.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    // A line without '=' is kept, with the whole line as key and an empty value, so the pairs
    // match the printed lines one to one.
    lines.emplace_back(line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 1));
  }
  return lines;
}

class CliMeasure : public testing::CliFolderTest {
 protected:
  // 997 Hz at half of full scale with its second harmonic 60 dB below, on
  // A; 3001 Hz on B when stereo. 48 kHz, half a second, rounded to 16 bits
  // (at frequencies whose rounding error does not repeat within the record,
  // so that it adds no harmonics).
  std::string Record(const std::string& name, bool stereo = false, std::size_t count = 24000) {
    using namespace measure::test;
    // The harmonic's amplitude is 0.5e-3/0.5 = 1e-3 of the fundamental, and 20·log10(1e-3) = -60
    // dB.
    const ToneSignal a{{{997, 0.5, 0}, {1994, 0.5e-3, 0}}, 0, 1};
    const ToneSignal b{{{3001, 0.25, 0}}, 0, 1};
    const ToneRecord r = MakeToneRecord(48000, count, a, stereo ? &b : nullptr);
    const std::string path = Path(name);
    // A false return is taken as a successful write.
    EXPECT_FALSE(document::WriteWavDocumentFile(path, r.record));
    return path;
  }
};

TEST_F(CliMeasure, TextListsEveryFigureOfEachChannelWithItsUnit) {
  const auto run = RunCli("measure " + Record("ab.wav", true));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  std::vector<std::string> expected;
  for (const std::string suffix : {"_a", "_b"}) {
    for (const char* key :
         {"f0_hz", "amplitude_peak_v", "amplitude_rms_v", "level_dbfs", "dc_v", "thd_db",
          "thd_percent", "thdn_db", "thdn_percent", "sinad_db", "snr_db", "sfdr_db", "enob_bits"}) {
      // 13 figures per channel, then 9 harmonics (orders 2 to 10) with 3 keys each: 40 lines per
      // channel and 80 for A and B, in exactly this order.
      expected.push_back(key + suffix);
    }
    for (int k = 2; k <= 10; ++k) {
      for (const char* key : {"_hz", "_amplitude_peak_v", "_db"}) {
        expected.push_back("h" + std::to_string(k) + key + suffix);
      }
    }
  }
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  std::map<std::string, double> value;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, expected[i]);
    value[lines[i].first] = std::stod(lines[i].second);
  }
  EXPECT_NEAR(value["f0_hz_a"], 997, 1e-3);
  EXPECT_NEAR(value["amplitude_peak_v_a"], 0.5, 1e-5);
  // 20·log10(0.5) = -6.0206 dBFS for a peak at half of full scale.
  EXPECT_NEAR(value["level_dbfs_a"], -6.0206, 1e-3);
  EXPECT_NEAR(value["h2_hz_a"], 1994, 1e-3);
  EXPECT_NEAR(value["h2_db_a"], -60, 0.01);
  EXPECT_NEAR(value["thd_db_a"], -60, 0.01);
  // -60 dB is a ratio of 1e-3, that is 0.1 %.
  EXPECT_NEAR(value["thd_percent_a"], 0.1, 1e-4);
  // The second harmonic is the only spur, so SFDR is its 60 dB distance from the fundamental.
  EXPECT_NEAR(value["sfdr_db_a"], 60, 0.01);
  EXPECT_NEAR(value["f0_hz_b"], 3001, 1e-3);
  EXPECT_GT(value["sinad_db_b"], 85);
}

TEST_F(CliMeasure, JsonIsOneObjectPerFileWithChannelsAndHarmonics) {
  const std::string path = Record("a.wav");
  const auto run = RunCli("measure " + path + " --format json --harmonics 3");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string head = "{\"file\":\"" + path + "\",\"channels\":{\"A\":{\"f0_hz\":";
  EXPECT_EQ(run.out.substr(0, head.size()), head) << run.out;
  const std::string second = "\"harmonics\":[{\"order\":2,\"frequency_hz\":";
  const auto at = run.out.find(second);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NEAR(std::stod(run.out.substr(at + second.size())), 1994, 1e-3);
  EXPECT_NE(run.out.find("{\"order\":3,"), std::string::npos);
  // --harmonics 3 keeps orders 2 and 3 only.
  EXPECT_EQ(run.out.find("{\"order\":4,"), std::string::npos);
  // A mono record has no channel B entry.
  EXPECT_EQ(run.out.find("\"B\""), std::string::npos);
  // The tail closes the harmonics array, channel A, the channels object and the file object, then
  // ends the line.
  EXPECT_EQ(run.out.substr(run.out.size() - 5), "]}}}\n");
}

TEST_F(CliMeasure, ABandLeavesOutWhatLiesAboveIt) {
  const std::string path = Record("a.wav");
  const auto whole = Lines(RunCli("measure " + path).out);
  const auto band = Lines(RunCli("measure " + path + " --band 20:1500").out);
  ASSERT_EQ(whole.size(), band.size());
  // Index 5 follows the key order f0, peak, RMS, level, DC, THD.
  ASSERT_EQ(whole[5].first, "thd_db_a");
  EXPECT_NEAR(std::stod(whole[5].second), -60, 0.01);
  // 1994 Hz lies above the 1500 Hz band edge, so almost nothing remains in THD.
  EXPECT_LT(std::stod(band[5].second), -100);  // the harmonic at 1994 Hz is out of band
}

TEST_F(CliMeasure, BadValuesAndUnmeasurableRecordsFailWithTheirMessage) {
  const std::string mono = Record("mono.wav");
  // 32 samples are too few to measure.
  const std::string tiny = Record("tiny.wav", false, 32);
  const std::string silent = Path("silent.wav");
  {
    // An empty tone list gives a record of 4800 samples with no tone to find.
    measure::test::ToneRecord r = measure::test::MakeToneRecord(48000, 4800, {});
    ASSERT_FALSE(document::WriteWavDocumentFile(silent, r.record));
  }
  const struct {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      {"measure", 2, "measure takes one WAV file"},
      {"measure " + Path("none.wav"), 1, "Failed to open document."},
      {"measure " + mono + " --harmonics 1", 2, "--harmonics takes a whole number from 2 to 100"},
      {"measure " + mono + " --harmonics ten", 2, "--harmonics takes a whole number"},
      {"measure " + mono + " --band 20", 2, "--band takes LO:HI in hertz, 0 <= LO < HI <= 24000"},
      {"measure " + mono + " --band 500:20", 2, "--band takes LO:HI"},
      {"measure " + mono + " --band 20:24001", 2, "--band takes LO:HI"},
      {"measure " + mono + " --band -1:100", 2, "--band takes LO:HI"},
      {"measure " + mono + " --band 20:nan", 2, "--band takes LO:HI"},
      {"measure " + mono + " --channel C", 2, "--channel takes A, B or AB"},
      {"measure " + mono + " --format xml", 2, "--format takes text or json"},
      {"measure " + mono + " --window HAN", 2, "measure does not take --window"},
      {"measure " + mono + " --channel B", 1, "The record holds no channel B."},
      {"measure " + mono + " --channel AB", 1, "The record holds no channel B."},
      {"measure " + tiny, 1, "Channel A is too short to measure"},
      {"measure " + silent, 1, "Channel A holds no tone to measure."},
  };
  // Bad options fail with status 2. Records that cannot be opened or measured fail with status 1.
  // Stdout stays empty in every case, and the message is matched as a substring.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CliMeasure, ACaptureOnTheLoopbackPairReadsTheGeneratorsFrequency) {
  const std::string out = Path("loop.wav");
  const auto capture =
      RunCli("capture --device loopback -o " + out + " --rate 48000 --points 48000 --freq-a 997");
  ASSERT_EQ(capture.status, 0) << capture.err;
  const auto run = RunCli("measure " + out);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  // The first line of the listing is channel A's fundamental. It must read the generator's 997 Hz
  // within 0.01 Hz.
  ASSERT_EQ(lines[0].first, "f0_hz_a");
  EXPECT_NEAR(std::stod(lines[0].second), 997, 0.01);
}

}  // namespace
}  // namespace quillon::cli
