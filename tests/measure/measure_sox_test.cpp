// A record of another program's making: sox's sine, rounded to 16 bits with
// sox's own dither, read through the document's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/wav_file.h"
#include "measure/measure_record.h"
#include "support/temp_dir.h"

namespace quillon::measure::test {
namespace {

class MeasureSox : public quillon::testing::TempDirTest {};

TEST_F(MeasureSox, SoxSinesReadTheirFrequencyAndLevel) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  const std::string wav = PathOf("sox.wav");
  // 997 Hz on A and 3 kHz on B, both at half of full scale.
  ASSERT_EQ(std::system(("sox -n -r 48000 -c 2 -b 16 " + wav +
                         " synth 1 sine 997 sine 3000 vol 0.5 2>/dev/null")
                            .c_str()),
            0);
  const document::WavReadResult read = document::ReadWavDocumentFile(wav);
  ASSERT_TRUE(read.record) << read.error.value_or("");
  const struct {
    MeasuredChannel channel;
    double hz;
  } channels[] = {{MeasuredChannel::A, 997}, {MeasuredChannel::B, 3000}};
  for (const auto& c : channels) {
    const ChannelMeasurement m = MeasureChannel(*read.record, c.channel, {});
    ASSERT_EQ(m.status, MeasureStatus::Ok);
    EXPECT_NEAR(m.figures.f0Hz, c.hz, 1e-3);
    EXPECT_NEAR(m.figures.levelDbfs, 20 * std::log10(0.5), 0.01);
    // Nothing but the dither beside the tone: a 16-bit record's noise floor.
    EXPECT_LT(m.figures.thdDb, -100);
    EXPECT_GT(m.figures.sinadDb, 85);
    EXPECT_LT(m.figures.sinadDb, 93);
  }
}

}  // namespace
}  // namespace quillon::measure::test
