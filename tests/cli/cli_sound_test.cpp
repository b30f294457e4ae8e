// play and capture as processes: on the loopback pair, and through a real
// PulseAudio server, where one process plays while the other records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_process.h"
#include "document/wav_file.h"
#include "support/pulse_server.h"
#include "support/temp_dir.h"

namespace quillon::cli::testing {
namespace {

int Shell(const std::string& script) {
  const std::string command = "bash -c '" + script + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The tone's frequency from its rising zero crossings, interpolated between
// samples, over the whole record of channel A.
double ToneFrequency(const std::string& path) {
  const document::WavReadResult read = document::ReadWavDocumentFile(path);
  if (!read.record) return 0;
  const auto& samples = read.record->channelA.samples;
  const double rate = read.record->waveHeader.format.samplesPerSec;
  const bool wide = read.record->waveHeader.format.bitsPerSample > 8;
  const double zero = wide ? 32768 : 128;
  std::vector<double> crossings;
  for (std::size_t i = 1; i < read.record->sampleCount; ++i) {
    const double a = samples[i - 1] - zero;
    const double b = samples[i] - zero;
    if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i - 1) + a / (a - b));
  }
  if (crossings.size() < 2) return 0;
  return rate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

class CliSound : public quillon::testing::TempDirTest {};

TEST_F(CliSound, CaptureOnTheLoopbackPairRecordsTheGeneratorsTone) {
  const std::string out = PathOf("loop.wav");
  const testing::Run run =
      RunCli("capture --device loopback -o " + out + " --rate 48000 --points 4800 --freq-a 1000");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NEAR(ToneFrequency(out), 1000.0, 10.0);
}

// 500 000 points at 96 kHz take 5.2 s to arrive: without --timeout the
// capture waits for them.
TEST_F(CliSound, ARecordLongerThanTenSecondsOfMarginIsWaitedFor) {
  const std::string out = PathOf("long.wav");
  const testing::Run run =
      RunCli("capture --device loopback -o " + out + " --rate 96000 --points 500000");
  ASSERT_EQ(run.status, 0) << run.err;
  const document::WavReadResult read = document::ReadWavDocumentFile(out);
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->sampleCount, 500000u);
}

TEST_F(CliSound, ACaptureThatNeverTriggersFailsWithAClearMessage) {
  const std::string quiet = PathOf("quiet.wav");
  ASSERT_EQ(RunCli("generate -o " + quiet + " --amp-a 100").status, 0);  // a tenth of full scale
  const std::string out = PathOf("never.wav");
  const testing::Run run =
      RunCli("capture --device file:" + quiet + " -o " + out + " --level 50 --timeout 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("No record was captured within 1 seconds"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliSound, ASweepPlaysForItsDurationAndEnds) {
  const testing::Run run = RunCli("play --device loopback --sweep-a 100:1000 --sweep-seconds 1");
  EXPECT_EQ(run.status, 0) << run.err;
}

// The desktop's path for real: one process plays a 1 kHz sine through the
// system output while another records the system input, which the test
// server routes from the output's monitor.
TEST_F(CliSound, PlayAndCaptureThroughTheSoundServerHearA1kHzTone) {
  QUILLON_NEED_PULSE_SERVER();
  const std::string out = PathOf("system.wav");
  const std::string cli = QUILLON_CLI;
  // The loop through the server takes about 150 ms: the capture starts once
  // the tone plays, and keeps its third record, well clear of the start.
  const int status =
      Shell(cli + " play --device system --seconds 20 --freq-a 1000 & p=$!; sleep 1; " + cli +
            " capture --device system -o " + out +
            " --points 4410 --records 3 --timeout 5; s=$?; kill $p; wait $p; exit $s");
  ASSERT_EQ(status, 0);
  EXPECT_NEAR(ToneFrequency(out), 1000.0, 10.0);
}

}  // namespace
}  // namespace quillon::cli::testing
